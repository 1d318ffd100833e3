#pragma once

#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cstdint>

// Gel and sponge soak up water and the watery liquids around them. Each liquid is taken
// in when a draw against the soaker's dryness falls below its own threshold, so the drier
// the soaker, the surer the draw. What the liquid leaves behind: nothing for water, salt
// now and then for salt water, carbon dioxide for soda water, clay for paste.
//
// Returns true when the neighbour in `slot` (of `type`, at px, py) was taken in; the
// caller then holds one unit more. A type that cannot be soaked up draws nothing.
inline bool SoakUp(Simulation &sim, int slot, int type, int px, int py, std::int64_t dryness)
{
	auto draw = [dryness](int threshold) { return Random() % dryness < threshold; };
	switch (type) {
	case PT_WATR:
	case PT_DSTW:
	case PT_FRZW:
		if (!draw(500))
			return false;
		sim.KillParticle(slot);
		return true;
	case PT_SLTW:
		if (!draw(50))
			return false;
		if (Random() % 4)
			sim.KillParticle(slot);
		else
			sim.ChangeParticleType(slot, px, py, PT_SALT);
		return true;
	case PT_CBNW:
		if (!draw(100))
			return false;
		sim.ChangeParticleType(slot, px, py, PT_CO2);
		return true;
	case PT_PSTE:
		if (!draw(20))
			return false;
		sim.CreateParticle(slot, px, py, PT_CLST);
		return true;
	default:
		return false;
	}
}
