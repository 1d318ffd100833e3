#include "game/WallTool.h"

#include "simulation/Simulation.h"
#include "simulation/Tables.h"

namespace
{
// Walls take the brush's reach; this is only the size used without one.
constexpr int unitReach = 1;
constexpr int fillOverStartCell = -1;
// A wall value no wall has: the fan flood marks its cells with it before they are aimed.
constexpr int fanMark = 255;
// Fan speed per pixel of the line drawn.
constexpr float fanSpeedPerPixel = 0.005f;
} // namespace

WallTool::WallTool(int wallID, std::string name, std::string description, int red, int green, int blue,
                   std::string identifier, IconGeneratorFn textureGen)
    : Tool(wallID, std::move(name), std::move(description), red, green, blue, std::move(identifier), textureGen)
{
	blocky = true;
}

void WallTool::Draw(Simulation *sim, Brush *brush, ui::Point position)
{
	sim->PaintWalls(position.X, position.Y, unitReach, unitReach, toolID, brush);
}

void WallTool::DrawLine(Simulation *sim, Brush *brush, ui::Point from, ui::Point to, bool dragging)
{
	if (!dragging && toolID == WL_FAN && sim->wallMap[from.Y / CELL][from.X / CELL] == WL_FAN) {
		AimFan(*sim, from, to);
		return;
	}
	sim->PaintWallLine(from.X, from.Y, to.X, to.Y, unitReach, unitReach, toolID, brush);
}

void WallTool::DrawRect(Simulation *sim, Brush *, ui::Point corner, ui::Point opposite)
{
	sim->PaintWallBox(corner.X, corner.Y, opposite.X, opposite.Y, toolID);
}

void WallTool::DrawFill(Simulation *sim, Brush *, ui::Point position)
{
	if (toolID == WL_STRM)
		return;
	sim->FloodFillWalls(position.X, position.Y, toolID, fillOverStartCell);
}

// Every cell of the fan under the line's start blows the same way, along the line.
void WallTool::AimFan(Simulation &sim, ui::Point from, ui::Point to) const
{
	const float velocityX = float(to.X - from.X) * fanSpeedPerPixel * strength;
	const float velocityY = float(to.Y - from.Y) * fanSpeedPerPixel * strength;
	sim.FloodFillWalls(from.X, from.Y, fanMark, WL_FAN);
	for (int cy = 0; cy < YCELLS; cy++)
		for (int cx = 0; cx < XCELLS; cx++)
			if (sim.wallMap[cy][cx] == fanMark) {
				sim.fanVelocityX[cy][cx] = velocityX;
				sim.fanVelocityY[cy][cx] = velocityY;
				sim.wallMap[cy][cx] = WL_FAN;
			}
}
