#include "game/WindTool.h"

#include "simulation/EditShapes.h"
#include "simulation/Simulation.h"

namespace
{
// Air velocity per pixel of the line: a drag pushes harder than a line drawn in line mode.
constexpr float dragPush = 0.01f;
constexpr float linePush = 0.002f;
} // namespace

// Only the brush around the first point blows; the second point gives the direction. A
// cell gets the push once for every brush pixel that falls in it.
void WindTool::DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool dragging)
{
	if (!brush)
		return;
	const float factor = (dragging ? dragPush : linePush) * strength;
	const float pushX = float(to.X - from.X) * factor;
	const float pushY = float(to.Y - from.Y) * factor;
	const BrushStamp stamp(*brush, from.X, from.Y);
	const BrushWindow &window = stamp.Window();
	for (int j = window.rows.first; j <= window.rows.last; j++)
		for (int i = window.columns.first; i <= window.columns.last; i++) {
			if (!stamp.Set(i, j))
				continue;
			const int x = int(window.left + i), y = int(window.top + j);
			sim->velocityX[y / CELL][x / CELL] += pushX;
			sim->velocityY[y / CELL][x / CELL] += pushY;
		}
}
