#include "simulation/elements/special/NONE.h"

#include "graphics/PixelImage.h"
#include "simulation/elements/Kinds.h"

Element_NONE::Element_NONE()
{
	Colour = 0x000000;
	ShowInMenu(*this, SC_SPECIAL);
	HoldStill(*this, 1.0f);
	Hardness = 1;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 0;
	Properties = 0;
	Description = "Erases particles.";
	IconGenerator = &DrawEraseIcon;
}

std::unique_ptr<PixelImage> Element_NONE::DrawEraseIcon(int, int width, int height)
{
	constexpr Pixel red = 0xFE0000;
	auto icon = std::make_unique<PixelImage>(width, height);
	auto plot = [&](int x, int y) {
		if (x >= 0 && x < width && y >= 0 && y < height)
			icon->At(x, y) = red;
	};
	// Two strokes two pixels thick, one falling and one rising, row by row from the top.
	for (int d = 3; d < (width - 4) / 2; d++) {
		plot(d + 6, d);
		plot(d + 7, d);
		plot(19 - d, d);
		plot(20 - d, d);
	}
	return icon;
}
