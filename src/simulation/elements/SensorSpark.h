#pragma once

#include <cstdlib>

#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/elements/Around.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/Insulation.h"

// Whether a sensor or battery may spark a neighbour: an idle conductor, but not water,
// salt water, the semiconductors that need heat or cold, or insulated wire, which all
// take their sparks only from particular senders.
inline bool TakesDeviceSpark(const Simulation &sim, int type, const Particle &part)
{
	if (!(sim.elements[type].Properties & PROP_CONDUCTS) || part.life != 0)
		return false;
	return type != PT_WATR && type != PT_SLTW && type != PT_NTCT && type != PT_PTCT && type != PT_INWR;
}

// The spark that sensors and batteries give every idle conductor within two pixels.
// A battery reaches no corner of the square (skipCorners), so two batteries diagonally
// two apart do not feed each other's wires.
// Each pixel is read as the scan comes to it, since a spark given changes the map. Whether a
// neighbour takes the spark is asked before whether insulation lies between: both only read,
// and most neighbours of a battery or sensor (the device's own kind, a wire already sparked)
// are told by the first at a fraction of the second's cost.
inline void SparkNearbyConductors(Simulation &sim, int i, int x, int y, bool skipCorners)
{
	const MapAround around(sim.pmap, x, y);
#pragma GCC unroll 24
	for (auto [dx, dy] : Neighbours<2>) {
		if (skipCorners && std::abs(dx) + std::abs(dy) == 4)
			continue;
		const MapEntry entry = around(dx, dy);
		if (!entry)
			continue;
		const int slot = SlotOf(entry), type = TypeOf(entry);
		Particle &part = sim.parts[slot];
		if (!TakesDeviceSpark(sim, type, part) || Insulated(sim, i, slot))
			continue;
		part.life = 4;
		part.ctype = type;
		sim.ChangeParticleType(slot, x + dx, y + dy, PT_SPRK);
	}
}
