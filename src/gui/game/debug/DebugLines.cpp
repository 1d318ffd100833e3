/*
 * Draws guides for the line being dragged. Draw turns both ends into world coordinates, snaps the
 * far one if the view is snapping, and passes them to Labels, which places the four texts from the
 * points and the text widths alone.
 */
#include "gui/game/debug/DebugLines.h"

#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "gui/game/GameController.h"
#include "gui/game/GameView.h"

#include <cstdlib>

namespace
{
std::string Coordinates(ui::Point point)
{
	return std::to_string(point.X) + " x " + std::to_string(point.Y);
}
} // namespace

std::array<DebugLines::Label, 4> DebugLines::Labels(ui::Point a, ui::Point b)
{
	const auto width = [](const std::string &text) { return Canvas::MeasureTextWidth(text); };
	const std::string end = Coordinates(b), start = Coordinates(a);
	const std::string across = std::to_string(std::abs(b.X - a.X)), down = std::to_string(std::abs(b.Y - a.Y));
	// The start's label goes on the side facing away from the end, so the two stay apart on a
	// sloping line.
	const int startY = a.Y < b.Y ? a.Y - 10 : a.Y + 3;
	const int besideStart = a.X <= b.X ? a.X - width(down) - 2 : a.X + 3;
	// From (100, 50) to (200, 80) the end's label is at (203, 83), the width "100" is centred on x
	// 150 at y 40, and the height "30" is at y 62.
	return {{
	    {end, a.X >= b.X ? b.X - width(end) - 3 : b.X + 3, b.Y < a.Y ? b.Y - 10 : b.Y + 3},
	    {start, a.X <= b.X ? a.X - width(start) - 2 : a.X + 3, startY},
	    {across, (a.X + b.X) / 2 - width(across) / 2, startY},
	    {down, besideStart, (a.Y + b.Y) / 2 - 3},
	}};
}

void DebugLines::Draw()
{
	if (view->GetDrawMode() != GameView::DrawLineMode || !view->IsMouseDown())
		return;
	const ui::Point a = controller->PointTranslate(view->GetDragStart());
	ui::Point b = controller->PointTranslate(view->GetMousePosition());
	// Snapped before anything is drawn, so guides and labels agree on the same end.
	if (view->IsSnapping())
		b = GameView::LineSnapCoords(a, b);

	Canvas &canvas = Surface();
	canvas.DrawLine(0, a.Y, XRES, a.Y, 255, 255, 255, 120);
	canvas.DrawLine(a.X, 0, a.X, YRES, 255, 255, 255, 120);
	canvas.DrawLine(0, b.Y, XRES, b.Y, 255, 255, 255, 120);
	canvas.DrawLine(b.X, 0, b.X, YRES, 255, 255, 255, 120);
	for (const Label &label : Labels(a, b))
		canvas.DrawOutlinedText(label.x, label.y, label.text, 255, 255, 255, 200);
}
