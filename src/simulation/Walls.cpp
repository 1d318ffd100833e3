#include "simulation/EditShapes.h"
#include "simulation/Signs.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <climits>
#include <cstdint>

// Painting walls onto the cell grid, and clearing a rectangle of everything.
// A pixel belongs to cell (x / 4, y / 4), dividing towards zero as the game always has,
// so pixels -3..-1 still reach cell 0.

namespace
{
// The pixel run of a wall flood stops one pixel short of the update margin.
constexpr int wallRunLeft = 3;
constexpr int wallRunRight = XRES - 4;

// The radius of a block of walls: the brush's when there is one.
ui::Point WallRadius(int rx, int ry, const Brush *brush)
{
	return brush ? brush->GetRadius() : ui::Point(rx, ry);
}

// The cells of the grid that a block around pixel (x, y) covers.
struct WallBlock
{
	Span columns, rows;

	bool operator==(const WallBlock &other) const
	{
		return columns.first == other.columns.first && columns.last == other.columns.last &&
		       rows.first == other.rows.first && rows.last == other.rows.last;
	}
};

WallBlock WallBlockAt(int x, int y, ui::Point radius)
{
	const int cx = x / CELL, cy = y / CELL;
	return {ClipSpan(std::int64_t(cx) - radius.X / CELL, std::int64_t(cx) + radius.X / CELL, XCELLS),
	        ClipSpan(std::int64_t(cy) - radius.Y / CELL, std::int64_t(cy) + radius.Y / CELL, YCELLS)};
}
} // namespace

void Simulation::RemoveSignsWithin(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom)
{
	for (std::size_t i = signs.size(); i-- > 0;)
		if (signs[i].x >= left && signs[i].x <= right && signs[i].y >= top && signs[i].y <= bottom)
			signs.erase(signs.begin() + std::ptrdiff_t(i));
}

bool Simulation::StreamlineNear(int cx, int cy) const
{
	for (int j = std::max(cy - 1, 0); j <= std::min(cy + 1, YCELLS - 1); j++)
		for (int i = std::max(cx - 1, 0); i <= std::min(cx + 1, XCELLS - 1); i++)
			if (wallMap[j][i] == WL_STRM)
				return true;
	return false;
}

void Simulation::ApplyWallToCell(int cx, int cy, int wall)
{
	if (!InCellGrid(cx, cy))
		return;
	if (wall == WL_FAN) {
		fanVelocityX[cy][cx] = 0.0f;
		fanVelocityY[cy][cx] = 0.0f;
	}
	// Streamlines are start points: one to a neighbourhood.
	if (wall == WL_STRM && StreamlineNear(cx, cy))
		return;
	if (wall == WL_GRVTY || wallMap[cy][cx] == WL_GRVTY)
		gravityWallChanged = true;
	if (wall == WL_ERASEA) {
		for (int y = cy * CELL; y < (cy + 1) * CELL; y++)
			for (int x = cx * CELL; x < (cx + 1) * CELL; x++)
				KillParticleAt(x, y);
		RemoveSignsWithin(cx * CELL, cy * CELL, cx * CELL + CELL, cy * CELL + CELL);
		wallMap[cy][cx] = WL_ERASE;
		return;
	}
	wallMap[cy][cx] = std::uint8_t(wall);
}

int Simulation::PaintWallCell(int x, int y, int wall)
{
	ApplyWallToCell(x / CELL, y / CELL, wall);
	return 1;
}

int Simulation::PaintWalls(int x, int y, int rx, int ry, int wall, Brush *brush)
{
	// A streamline goes only to the centre cell: once it is there, the neighbourhood
	// test of every further cell finds it.
	if (wall == WL_STRM) {
		ApplyWallToCell(x / CELL, y / CELL, wall);
		return 1;
	}
	const WallBlock block = WallBlockAt(x, y, WallRadius(rx, ry, brush));
	for (int i = block.columns.first; i <= block.columns.last; i++)
		for (int j = block.rows.first; j <= block.rows.last; j++)
			ApplyWallToCell(i, j, wall);
	return 1;
}

// The plain line paints every point's whole block, and a radius far larger than the world
// gives millions of points each covering the whole grid. But a cell painted twice has
// nothing left to change: every wall is written as it already stands, and even erase-all
// has emptied both particle layers of its pixels by then. The points move one way along
// each axis, so the points whose blocks hold a cell follow one another; a block therefore
// paints only its cells that the block two points back did not hold, in its own order.
// Those are exactly the first and second paints of each cell, in the order the plain line
// makes them.
int Simulation::PaintWallLine(int x1, int y1, int x2, int y2, int rx, int ry, int wall, Brush *brush)
{
	const ui::Point radius = WallRadius(rx, ry, brush);
	const int reach = int(std::min<std::int64_t>(std::int64_t(std::max(radius.X, radius.Y)) + CELL, INT_MAX));
	const WallBlock none{{0, -1}, {0, -1}};
	WallBlock older = none, previous = none;
	auto paintBeyond = [&](const WallBlock &block, const WallBlock &painted) {
		for (int i = block.columns.first; i <= block.columns.last; i++) {
			const bool sharedColumn = i >= painted.columns.first && i <= painted.columns.last;
			for (int j = block.rows.first; j <= block.rows.last; j++) {
				if (sharedColumn && j >= painted.rows.first && j <= painted.rows.last) {
					j = painted.rows.last;
					continue;
				}
				ApplyWallToCell(i, j, wall);
			}
		}
	};
	StepWorldLine(x1, y1, x2, y2, true, std::max(reach, CELL), [&](int x, int y) {
		if (wall == WL_STRM) {
			PaintWalls(x, y, rx, ry, wall, brush);
			return;
		}
		const WallBlock block = WallBlockAt(x, y, radius);
		if (!(block == older))
			paintBeyond(block, older);
		older = previous;
		previous = block;
	});
	return 1;
}

void Simulation::PaintWallBox(int x1, int y1, int x2, int y2, int wall)
{
	// Pixels -3..-1 still lie in cell 0; any farther out lie in no cell.
	const Span xs =
	    ClipSpan(std::int64_t(std::min(x1, x2)) + CELL - 1, std::int64_t(std::max(x1, x2)) + CELL - 1, XRES + CELL - 1);
	const Span ys =
	    ClipSpan(std::int64_t(std::min(y1, y2)) + CELL - 1, std::int64_t(std::max(y1, y2)) + CELL - 1, YRES + CELL - 1);
	for (int y = ys.first; y <= ys.last; y++)
		for (int x = xs.first; x <= xs.last; x++)
			PaintWallCell(x - (CELL - 1), y - (CELL - 1), wall);
}

int Simulation::FloodFillWalls(int x, int y, int wall, int over)
{
	if (!InWorld(x, y))
		return 1;
	const int start = wallMap[y / CELL][x / CELL];
	int covered;
	if (over != -1) {
		if (start != over || over == wall)
			return 1;
		// Erasing everything over empty cells leaves them empty: the fill would never end.
		if (wall == WL_ERASEA && over == WL_ERASE)
			return 1;
		covered = over;
	} else if (wall != WL_ERASE && wall != WL_ERASEA) {
		if (start != WL_ERASE)
			return 1;
		covered = WL_ERASE;
	} else {
		if (start == WL_ERASE)
			return 0;
		covered = start;
	}
	FloodWallRuns(x, y, wall, covered);
	return 1;
}

// The wall flood is a recursion, one call for each pixel of a run whose cell in the next
// cell row is still covered: first the row above, then the row below. It runs here on an
// explicit stack of calls, in the same order.
void Simulation::FloodWallRuns(int x, int y, int wall, int covered)
{
	enum Stage
	{
		searchingAbove = 0,
		searchingBelow = 1,
	};
	const auto isCovered = [&](int px, int py) { return wallMap[py / CELL][px / CELL] == covered; };
	const auto call = [&](int px, int py) {
		const Span run = ExtendRun(px, py, wallRunLeft, wallRunRight, isCovered);
		for (int i = run.first; i <= run.last; i++)
			PaintWallCell(i, py, wall);
		wallFloodStack.push_back({run.first, run.last, py, searchingAbove, run.first});
	};

	wallFloodStack.clear();
	call(x, y);
	while (!wallFloodStack.empty()) {
		FloodRun &run = wallFloodStack.back();
		const bool below = run.stage == searchingBelow;
		const int row = below ? run.y + CELL : run.y - CELL;
		if (below ? run.y <= YRES - 1 - CELL : run.y >= CELL) {
			int i = run.next;
			while (i <= run.x2 && !isCovered(i, row))
				i++;
			if (i <= run.x2) {
				run.next = i + 1;
				call(i, row); // may move the runs: run is not used after this
				continue;
			}
		}
		if (!below) {
			run.stage = searchingBelow;
			run.next = run.x1;
			continue;
		}
		wallFloodStack.pop_back();
	}
}

void Simulation::ClearRect(int x, int y, int w, int h)
{
	const std::int64_t right = std::int64_t(x) + w, bottom = std::int64_t(y) + h;
	const float left = float(x) - 0.5f, top = float(y) - 0.5f;
	const float rightEdge = float(right) + 0.5f, bottomEdge = float(bottom) + 0.5f;
	for (int i = 0; i <= lastActiveIndex; i++) {
		const Particle &part = parts[i];
		if (part.type && part.x >= left && part.x <= rightEdge && part.y >= top && part.y <= bottomEdge)
			KillParticle(i);
	}

	const Span columns = ClipSpan(x / CELL, right / CELL, XCELLS);
	const Span rows = ClipSpan(y / CELL, bottom / CELL, YCELLS);
	for (int cy = rows.first; cy <= rows.last; cy++)
		for (int cx = columns.first; cx <= columns.last; cx++) {
			if (wallMap[cy][cx] == WL_GRVTY)
				gravityWallChanged = true;
			wallMap[cy][cx] = WL_ERASE;
			electricMap[cy][cx] = 0;
		}

	RemoveSignsWithin(x, y, right, bottom);
}
