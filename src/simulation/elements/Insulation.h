#pragma once

#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

// Two particles are kept apart by insulation when the pixel halfway between them holds
// INSL. A receiver two pixels away is insulated by an INSL in between; an adjacent one
// only when the halfway pixel (which rounds toward the top left) is itself insulation.
inline bool Insulated(const Simulation &sim, int a, int b)
{
	return sim.TypeAtMidpoint(a, b, PT_INSL) == PT_INSL;
}
