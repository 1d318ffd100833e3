#include "simulation/Brush.h"

#include <algorithm>

void Brush::SetRadius(ui::Point newRadius)
{
	radius = {std::clamp(newRadius.X, 0, MaxRadius), std::clamp(newRadius.Y, 0, MaxRadius)};
	size = radius * 2 + ui::Point(1, 1);
	bitmap.reset();
	outline.reset();
}

void Brush::GenerateBitmap()
{
	bitmap = std::make_unique<unsigned char[]>(std::size_t(size.X) * size.Y);
	std::fill_n(bitmap.get(), std::size_t(size.X) * size.Y, 255);
}

const unsigned char *Brush::GetBitmap()
{
	if (!bitmap)
		GenerateBitmap();
	return bitmap.get();
}

const unsigned char *Brush::GetOutline()
{
	if (!outline)
		UpdateOutline();
	return outline.get();
}

void Brush::UpdateOutline()
{
	const unsigned char *mask = GetBitmap();
	if (!mask)
		return;
	outline = std::make_unique<unsigned char[]>(std::size_t(size.X) * size.Y);
	auto set = [&](int x, int y) { return mask[std::size_t(y) * size.X + x] != 0; };
	for (int y = 0; y < size.Y; y++)
		for (int x = 0; x < size.X; x++) {
			const bool onBorder = x == 0 || y == 0 || x == size.X - 1 || y == size.Y - 1;
			const bool besideClear =
			    !onBorder && (!set(x - 1, y) || !set(x + 1, y) || !set(x, y - 1) || !set(x, y + 1));
			outline[std::size_t(y) * size.X + x] = set(x, y) && (onBorder || besideClear) ? 255 : 0;
		}
}
