#pragma once

#include "simulation/Particle.h"

// VOID, and PVOD while it is on, takes in everything when its ctype is 0. Otherwise its
// ctype names one element: the only one it takes, or, with this tmp bit, the only one it
// spares.
constexpr int VOID_SPARES_CTYPE = 0x1;

inline bool VoidTakes(const Particle &hole, int type)
{
	return !hole.ctype || (hole.ctype == type) != bool(hole.tmp & VOID_SPARES_CTYPE);
}
