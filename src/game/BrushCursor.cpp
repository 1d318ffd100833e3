#include "game/BrushCursor.h"

#include "render/Renderer.h"
#include "simulation/EditShapes.h"

#include <algorithm>
#include <cstdlib>

namespace BrushCursor
{
namespace
{
// The fill cursor's ticks stop this far short of the point, and are this long.
constexpr int tickLength = 5;
} // namespace

// A brush too large to keep its whole outline shows the part that lies in the world.
void RenderPoint(Brush &brush, Renderer &renderer, ui::Point position)
{
	if (const unsigned char *outline = brush.GetOutline()) {
		const ui::Point corner = position - brush.GetRadius(), size = brush.GetSize();
		renderer.DrawContrastBitmap(outline, corner.X, corner.Y, size.X, size.Y);
		return;
	}
	const BrushWindow window = ClipBrush(position.X, position.Y, brush.GetRadius(), brush.GetSize());
	const MaskArea area = AreaOf(window);
	if (area.width <= 0 || area.height <= 0)
		return;
	renderer.DrawContrastBitmap(brush.GetOutline(area), int(window.left + area.left), int(window.top + area.top),
	                            area.width, area.height);
}

void RenderLine(Brush &, Renderer &renderer, ui::Point from, ui::Point to)
{
	renderer.DrawContrastLine(from.X, from.Y, to.X, to.Y);
}

// The four sides share no pixel, since contrast drawing inverts a pixel each time.
void RenderRect(Brush &, Renderer &renderer, ui::Point corner, ui::Point opposite)
{
	const int x0 = std::min(corner.X, opposite.X), y0 = std::min(corner.Y, opposite.Y);
	const int w = std::abs(opposite.X - corner.X), h = std::abs(opposite.Y - corner.Y);
	renderer.DrawContrastLine(x0, y0, x0 + w, y0);
	if (h > 0)
		renderer.DrawContrastLine(x0, y0 + h, x0 + w, y0 + h);
	if (h > 1) {
		renderer.DrawContrastLine(x0 + w, y0 + 1, x0 + w, y0 + h - 1);
		if (w > 0)
			renderer.DrawContrastLine(x0, y0 + 1, x0, y0 + h - 1);
	}
}

void RenderFill(Brush &, Renderer &renderer, ui::Point position)
{
	const int x = position.X, y = position.Y;
	renderer.DrawContrastLine(x - tickLength, y, x - 1, y);
	renderer.DrawContrastLine(x + tickLength, y, x + 1, y);
	renderer.DrawContrastLine(x, y - tickLength, x, y - 1);
	renderer.DrawContrastLine(x, y + tickLength, x, y + 1);
}
} // namespace BrushCursor
