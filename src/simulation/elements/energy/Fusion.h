#pragma once

#include "simulation/Simulation.h"

// Heavy water struck hard enough releases its stored amount as a burst of particles of
// one type on its pixel, one for every 50 units (at least one, at most 340), and the
// air there jumps by 6 for each, outward for a burst, inward for a collapse. The burst
// stops early when the world has no slot left, but the air still takes the whole count.
inline void ReleaseStoredAmount(Simulation &sim, int amount, int x, int y, float temperature, int type,
                                float pressurePerParticle)
{
	constexpr int mostParticles = 340;
	const int count = amount / 50 < 1 ? 1 : (amount / 50 > mostParticles ? mostParticles : amount / 50);
	for (int k = 0; k < count; k++) {
		const int slot = sim.CreateParticle(PLACE_FORCED, x, y, type);
		if (slot >= 0)
			sim.parts[slot].temp = temperature;
		else if (sim.freeHead < 0)
			break;
	}
	sim.pressure[y / CELL][x / CELL] += pressurePerParticle * float(count);
}
