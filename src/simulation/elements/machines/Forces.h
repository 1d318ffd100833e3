#pragma once

#include "simulation/Simulation.h"

// The force elements act on the particle on a pixel: the one in the particle map, or
// the energy particle when the map is empty. Null when the pixel is empty.
inline Particle *ParticleOn(Simulation &sim, int x, int y)
{
	MapEntry entry = sim.pmap[y][x];
	if (!entry)
		entry = sim.photons[y][x];
	return entry ? &sim.parts[SlotOf(entry)] : nullptr;
}

// Speeds up (factor above 1) or slows down the movable particles on the four sides.
inline void ScaleTouchingVelocities(Simulation &sim, Particle &self, int x, int y, float factor)
{
	constexpr unsigned int Movable = TYPE_PART | TYPE_LIQUID | TYPE_GAS | TYPE_ENERGY;
	self.tmp = 0;
	for (auto [dx, dy] : {Offset{-1, 0}, {0, -1}, {0, 1}, {1, 0}}) {
		Particle *other = ParticleOn(sim, x + dx, y + dy);
		if (!other || !(sim.elements[other->type].Properties & Movable))
			continue;
		other->vx *= factor;
		other->vy *= factor;
		self.tmp = 1;
	}
}
