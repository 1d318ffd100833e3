#pragma once

#include <cstdlib>

#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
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
inline void SparkNearbyConductors(Simulation &sim, int i, int x, int y, bool skipCorners)
{
	for (auto [dx, dy] : Neighbours<2>) {
		if (skipCorners && std::abs(dx) + std::abs(dy) == 4)
			continue;
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (!entry)
			continue;
		const int slot = SlotOf(entry), type = TypeOf(entry);
		Particle &part = sim.parts[slot];
		if (Insulated(sim, i, slot) || !TakesDeviceSpark(sim, type, part))
			continue;
		part.life = 4;
		part.ctype = type;
		sim.ChangeParticleType(slot, x + dx, y + dy, PT_SPRK);
	}
}
