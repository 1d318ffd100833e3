#pragma once

#include "simulation/Simulation.h"

// Turns particle i, on pixel (x, y), into type t and keeps its other fields. The core
// removes the particle instead when t is disabled or may exist only once (spawn points,
// stickmen), and a removed particle's slot is a link of the free chain, its life the next
// link. So a routine sets the new type's fields only when this returns true.
inline bool Retype(Simulation &sim, int i, int x, int y, int t)
{
	sim.ChangeParticleType(i, x, y, t);
	return t != 0 && sim.parts[i].type == t;
}
