/*
 * Turns, flips, scales or moves a decoded save by a matrix and an offset. ApplyTransform sizes the
 * new area from the transformed corners, then carries signs, particles and cells over, dropping
 * what falls outside. Cells go into fresh grids, because writing into the old ones would overwrite
 * cells not yet read.
 */
#include "common/Geometry.h"
#include "save/BinaryFormat.h"
#include "save/GameSave.h"
#include "simulation/Helpers.h"

#include <cmath>

namespace
{
// Cells are sampled 0.4 of a cell in from their top-left corner, so that every cell of
// a quarter turn, a flip or a one-pixel move lands in exactly one new cell.
constexpr float CELL_SAMPLE_OFFSET = 1.6f;

// Halves go up for negative values as well (-0.5 becomes 0), so rounding behaves alike on both
// sides of zero.
float Nearest(float v)
{
	return std::floor(v + 0.5f);
}

struct Bounds
{
	float minX, minY, maxX, maxY;
};

Bounds TransformedCorners(Matrix2 m, int w, int h)
{
	const Vector2 corners[] = {{0, 0}, {float(w - 1), 0}, {0, float(h - 1)}, {float(w - 1), float(h - 1)}};
	Bounds b{INFINITY, INFINITY, -INFINITY, -INFINITY};
	for (Vector2 corner : corners) {
		const Vector2 p = MultiplyMatrixVector(m, corner);
		b.minX = std::fmin(b.minX, p.x);
		b.minY = std::fmin(b.minY, p.y);
		b.maxX = std::fmax(b.maxX, p.x);
		b.maxY = std::fmax(b.maxY, p.y);
	}
	return b;
}

// Both end pixels count, hence the 1: -3 to 0 spans 4 pixels.
int PixelSpan(float low, float high, int limit)
{
	const double span = double(Nearest(high)) + 1.0 - double(Nearest(low));
	const int size = int(span);
	return size < limit ? size : limit;
}
} // namespace

void GameSave::ApplyTransform(Matrix2 m, Vector2 t)
{
	if (!decoded && hasBytes)
		Decode();

	const Bounds b = TransformedCorners(m, widthCells * CELL, heightCells * CELL);
	// Shifts the transformed area so that its smallest corner lies at 0. A quarter turn of 8 by 4
	// pixels may span x from -3 to 0; t.x then gains 3 and the new size is 4 by 8. The caller's
	// offset does not enlarge the area, so a move pushes things out over the edge.
	t = SubtractVectors(t, Vector2{Nearest(b.minX), Nearest(b.minY)});
	const int newW = PixelSpan(b.minX, b.maxX, XRES);
	const int newH = PixelSpan(b.minY, b.maxY, YRES);
	const int newCellsW = newW / CELL, newCellsH = newH / CELL;
	auto inArea = [&](Vector2 p, int &nx, int &ny) {
		nx = SaturateToInt(Nearest(p.x));
		ny = SaturateToInt(Nearest(p.y));
		return nx >= 0 && nx < newW && ny >= 0 && ny < newH;
	};

	for (Sign &sign : signs) {
		int nx, ny;
		if (inArea(AddVectors(MultiplyMatrixVector(m, Vector2{float(sign.x), float(sign.y)}), t), nx, ny)) {
			sign.x = nx;
			sign.y = ny;
		} else if (!sign.text.empty()) {
			sign.text[0] = 0; // marks it removed; loading skips it
		}
	}

	for (int i = 0; i < SlotsInUse(); i++) {
		Particle &part = parts[i];
		if (!part.type)
			continue;
		int nx, ny;
		if (inArea(AddVectors(MultiplyMatrixVector(m, Vector2{part.x, part.y}), t), nx, ny)) {
			part.x = float(nx);
			part.y = float(ny);
			// Velocity is a direction, so it takes the matrix without the offset.
			const Vector2 v = MultiplyMatrixVector(m, Vector2{part.vx, part.vy});
			part.vx = v.x;
			part.vy = v.y;
		} else {
			// The slot stays, merely empty: bubble links are slot numbers, and closing the gap
			// would make them point at other particles.
			part.type = 0;
		}
	}

	SaveGrid<std::uint8_t> newWalls(newCellsW, newCellsH);
	SaveGrid<float> newFanVx(newCellsW, newCellsH), newFanVy(newCellsW, newCellsH);
	SaveGrid<float> newPress(newCellsW, newCellsH), newVx(newCellsW, newCellsH), newVy(newCellsW, newCellsH);
	SaveGrid<float> newAmbient(newCellsW, newCellsH);
	for (int y = 0; y < heightCells; y++) {
		for (int x = 0; x < widthCells; x++) {
			const Vector2 sample{float(x * CELL) + CELL_SAMPLE_OFFSET, float(y * CELL) + CELL_SAMPLE_OFFSET};
			// Flipping two cells (x becomes 7 - x) sends sample 1.6 to 5.4, in cell 1, and 5.6 to
			// 1.4, in cell 0.
			const Vector2 p = AddVectors(MultiplyMatrixVector(m, sample), t);
			const int cx = int(p.x * 0.25f), cy = int(p.y * 0.25f);
			if (cx < 0 || cx >= newCellsW || cy < 0 || cy >= newCellsH)
				continue;
			// When a transform puts several cells into one, an empty cell does not erase a wall
			// already placed, but the air values of the last one win.
			if (wallMap[y][x]) {
				newWalls[cy][cx] = wallMap[y][x];
				if (wallMap[y][x] == save_format::WALL_FAN) {
					const Vector2 fan = MultiplyMatrixVector(m, Vector2{fanVx[y][x], fanVy[y][x]});
					newFanVx[cy][cx] = fan.x;
					newFanVy[cy][cx] = fan.y;
				}
			}
			newPress[cy][cx] = pressMap[y][x];
			newVx[cy][cx] = vxMap[y][x];
			newVy[cy][cx] = vyMap[y][x];
			newAmbient[cy][cx] = ambientMap[y][x];
		}
	}
	wallMap = std::move(newWalls);
	fanVx = std::move(newFanVx);
	fanVy = std::move(newFanVy);
	pressMap = std::move(newPress);
	vxMap = std::move(newVx);
	vyMap = std::move(newVy);
	ambientMap = std::move(newAmbient);
	// Changed last, as the loops above still needed the old size; it must match the grids just
	// moved in.
	widthCells = newCellsW;
	heightCells = newCellsH;
}
