#pragma once

#include "simulation/Helpers.h"
#include "simulation/Simulation.h"

// Switched devices pass their state to touching devices of the same element; the caller
// runs this only while the device is on (life 10). A neighbour switching off (life
// 1..9) switches this one off too; an idle neighbour (life 0) is switched on.
inline void SpreadSwitchState(Simulation &sim, int i, int x, int y, int type)
{
	Particle &self = sim.parts[i];
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) != type)
			continue;
		Particle &other = sim.parts[SlotOf(entry)];
		if (other.life > 0 && other.life < 10)
			self.life = 9;
		else if (other.life == 0)
			other.life = 10;
	}
}
