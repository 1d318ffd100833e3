#include "game/WindTool.h"

#include "simulation/Brush.h"
#include "simulation/Helpers.h"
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
	const unsigned char *mask = brush->GetBitmap();
	const ui::Point radius = brush->GetRadius(), size = brush->GetSize();
	for (int j = 0; j < size.Y; j++)
		for (int i = 0; i < size.X; i++) {
			const int x = from.X - radius.X + i, y = from.Y - radius.Y + j;
			if (!mask[std::size_t(j) * size.X + i] || !InWorld(x, y))
				continue;
			sim->velocityX[y / CELL][x / CELL] += pushX;
			sim->velocityY[y / CELL][x / CELL] += pushY;
		}
}
