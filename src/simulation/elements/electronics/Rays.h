#pragma once

#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

// Ray emitters fire once for each spark of life exactly 3 beside them, along the line
// that leads away from the spark: fire(dx, dy, sparker) with (dx, dy) the step of the
// line (the first pixel is one step from the emitter) and sparker the spark's ctype.
template<class Fire> void ForEachFiringSpark(const Simulation &sim, int x, int y, Fire fire)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) != PT_SPRK || sim.parts[SlotOf(entry)].life != 3)
			continue;
		fire(-dx, -dy, sim.parts[SlotOf(entry)].ctype);
	}
}

// The decoration that marks a black ray point or particle.
constexpr unsigned int BLACK_DECORATION = 0xFF000000;
