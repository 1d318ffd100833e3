#pragma once

#include "common/Random.h"
#include "simulation/Simulation.h"

// The first free place among the particles a portal channel holds for one direction,
// or null when all of them are taken.
inline Particle *FreePortalPlace(Simulation &sim, int channel, int direction)
{
	for (Particle &place : sim.portalBuffer[channel][direction])
		if (!place.type)
			return &place;
	return nullptr;
}

// An idle portal's dots start from scratch: life and ctype each become the product of
// three draws, wrapping as a 32-bit integer.
inline int OrbitSeed()
{
	const unsigned int a = unsigned(Random());
	const unsigned int b = unsigned(Random());
	const unsigned int c = unsigned(Random());
	return int(a * b * c);
}

inline void StartOrbits(Particle &portal)
{
	if (!portal.life)
		portal.life = OrbitSeed();
	if (!portal.ctype)
		portal.ctype = OrbitSeed();
}
