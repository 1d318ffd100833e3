// How the colour picker draws its hue × saturation box, its value strip and their markers,
// all blended with the colour's own alpha so that a translucent colour looks it.
#include "gui/colourpicker/ColourPickerActivity.h"

#include "common/HsvColour.h"
#include "common/Numbers.h"
#include "graphics/Canvas.h"

namespace
{
constexpr int Grey = 180;

int ColumnOfHue(int hue)
{
	return ScaleToByte(float(hue), 0, 359);
}
} // namespace

void ColourPickerActivity::OnDraw()
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	const int x = Position.X;
	const int y = Position.Y;
	canvas->FillRect(x - 2, y - 2, Size.X + 3, Size.Y + 3, 0, 0, 0, alpha);
	canvas->DrawRect(x, y, Size.X, Size.Y, 255, 255, 255, 255);
	canvas->DrawRect(x + BoxLeft - 1, y + BoxTop - 1, BoxColumns + 2, BoxRows + 2, Grey, Grey, Grey, 255);
	canvas->DrawRect(x + BoxLeft - 1, y + StripTop - 1, BoxColumns + 2, StripHeight + 2, Grey, Grey, Grey, 255);
	DrawHueSaturationBox(*canvas, x, y);
	DrawValueStrip(*canvas, x, y);
	DrawMarkers(*canvas, x, y);
}

// 360 hues share 256 columns: each column shows the first hue that falls into it.
void ColourPickerActivity::DrawHueSaturationBox(Canvas &canvas, int x, int y) const
{
	for (int i = 0; i < 2 * BoxRows; i += 2) {
		int lastColumn = -1;
		for (int h = 0; h < 360; h++) {
			const int column = ColumnOfHue(h);
			if (column == lastColumn)
				continue;
			lastColumn = column;
			int red = 0, green = 0, blue = 0;
			HsvToRgb(h, 255 - i, value, &red, &green, &blue);
			canvas.BlendPixel(x + BoxLeft + column, y + BoxTop + i / 2, red, green, blue, alpha);
		}
	}
}

void ColourPickerActivity::DrawValueStrip(Canvas &canvas, int x, int y) const
{
	for (int v = 0; v < BoxColumns; v++) {
		int red = 0, green = 0, blue = 0;
		HsvToRgb(hue, saturation, v, &red, &green, &blue);
		for (int row = 0; row < StripHeight; row++)
			canvas.BlendPixel(x + BoxLeft + v, y + StripTop + row, red, green, blue, alpha);
	}
}

// Cross hairs that leave the chosen pixel itself open, and a two-pixel bar on the strip.
void ColourPickerActivity::DrawMarkers(Canvas &canvas, int x, int y) const
{
	const int mx = x + BoxLeft + ColumnOfHue(hue);
	const int my = y + BoxTop + (255 - saturation) / 2;
	canvas.DrawContrastLine(mx, my - 5, mx, my - 1);
	canvas.DrawContrastLine(mx, my + 1, mx, my + 5);
	canvas.DrawContrastLine(mx - 5, my, mx - 1, my);
	canvas.DrawContrastLine(mx + 1, my, mx + 5, my);

	const int vx = x + BoxLeft + int(ClampFloat(float(value), 0, 254));
	const int stripBottom = y + StripTop + StripHeight - 1;
	canvas.DrawContrastLine(vx, y + StripTop, vx, stripBottom);
	canvas.DrawContrastLine(vx + 1, y + StripTop, vx + 1, stripBottom);
}
