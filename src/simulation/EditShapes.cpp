/*
 * Points the stamp at the brush's whole mask, or at cells rendered for the clipped window alone.
 */
#include "simulation/EditShapes.h"

BrushStamp::BrushStamp(Brush &brush, int x, int y) : window(ClipBrush(x, y, brush.GetRadius(), brush.GetSize()))
{
	const MaskArea area = AreaOf(window);
	if (area.width <= 0 || area.height <= 0)
		return;
	if (const unsigned char *whole = brush.GetBitmap()) {
		// Starts at the window's first cell; the stride remains the full mask's width.
		cells = whole + std::ptrdiff_t(area.top) * brush.GetSize().X + area.left;
		stride = brush.GetSize().X;
		return;
	}
	made.resize(std::size_t(area.width) * area.height);
	brush.RenderArea(area, made.data());
	cells = made.data();
	stride = area.width;
}
