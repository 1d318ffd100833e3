#include "lua/SimulationCalls.h"

#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace
{
// |value| within the int range: the magnitude of INT_MIN does not fit.
int Magnitude(int value)
{
	return int(std::min<std::int64_t>(std::llabs(std::int64_t(value)), INT_MAX));
}

// How many of `length` cells from `start` lie before `size`.
int CutAt(int start, int length, int size)
{
	return int(std::min<std::int64_t>(length, std::int64_t(size) - start));
}
} // namespace

namespace lua
{
int CreateParticle(Simulation &sim, int slot, int x, int y, int type, int value)
{
	// LIFE's value picks a rule; below -1 there is none, so the call is refused rather
	// than quietly made into some other variant.
	if (type == 0 || (type == PT_LIFE && value < -1))
		return -1;
	return sim.CreateParticle(slot, x, y, type, value);
}

int NextParticle(const Simulation &sim, int after)
{
	if (after >= NPART - 1)
		return -1;
	for (int i = std::max(after, -1) + 1; i <= sim.lastActiveIndex && i < NPART; i++)
		if (sim.parts[i].type)
			return i;
	return -1;
}

int ParticleAt(const Simulation &sim, int x, int y)
{
	if (!InWorld(x, y))
		return -1;
	if (const MapEntry entry = sim.pmap[y][x])
		return SlotOf(entry);
	if (const MapEntry entry = sim.photons[y][x])
		return SlotOf(entry);
	return -1;
}

void ResetTemperatures(Simulation &sim, bool onlyConducting)
{
	for (int i = 0; i <= sim.lastActiveIndex && i < NPART; i++) {
		Particle &part = sim.parts[i];
		if (!IsElementId(part.type) || (onlyConducting && !sim.elements[part.type].HeatConduct))
			continue;
		part.temp = sim.elements[part.type].Temperature;
	}
}

CellRect LegacyCellRect(int x, int y, int width, int height)
{
	const int left = std::min(Magnitude(x), XCELLS - 1);
	const int top = std::min(Magnitude(y), YCELLS - 1);
	return {left, top, CutAt(left, Magnitude(width), XCELLS), CutAt(top, Magnitude(height), YCELLS)};
}

void FillCells(float (*grid)[XCELLS], CellRect rect, float value)
{
	for (int cy = rect.y; cy < rect.y + rect.height; cy++)
		std::fill_n(&grid[cy][rect.x], rect.width, value);
}
} // namespace lua
