#pragma once

#include "common/Geometry.h"

class Simulation;

// What the simulation namespace and the older flat script table both do to the world,
// written once so that the two APIs cannot drift apart.
namespace lua
{
// A particle a script asks for: element type 0, or LIFE with a value below -1, never
// makes one (-1); otherwise the world's own creation, with its slot rules and its answer.
int CreateParticle(Simulation &sim, int slot, int x, int y, int type, int value);
// The first live slot after `after`, or -1. The scan ends at the world's last active
// slot, read again at every step, since nothing beyond it can be live.
int NextParticle(const Simulation &sim, int after);
// The slot of the particle on the pixel, the particle map before the energy map; -1
// when both are empty or the pixel lies outside the world.
int ParticleAt(const Simulation &sim, int x, int y);

// Every particle takes its element's starting temperature again; with onlyConducting,
// only those of elements that conduct heat.
void ResetTemperatures(Simulation &sim, bool onlyConducting);

// Cells of the 400 x 225 air and gravity grids, wholly inside them; empty when the
// width or the height is 0.
struct CellRect
{
	int x, y, width, height;
};

// The rectangle as the older API reads one: the absolute value of all four numbers, the
// corner kept to the last column and row, the rest cut at the right and bottom edges.
CellRect LegacyCellRect(int x, int y, int width, int height);
// The whole grid.
constexpr CellRect allCells{0, 0, XCELLS, YCELLS};

// Every cell of the rectangle takes the value.
void FillCells(float (*grid)[XCELLS], CellRect rect, float value);
} // namespace lua
