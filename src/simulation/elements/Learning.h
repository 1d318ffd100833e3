#pragma once

#include "simulation/Helpers.h"
#include "simulation/Simulation.h"

// Clones and the beam emitter learn their element from what touches them: the 3 x 3
// square column by column, the own pixel included, light before matter on each pixel.
// Calls learn(entry) for each pixel that holds something; the last call wins.
template<class Learn> void ForEachTouching(const Simulation &sim, int x, int y, Learn learn)
{
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++) {
			const MapEntry light = sim.photons[y + dy][x + dx];
			const MapEntry entry = light ? light : sim.pmap[y + dy][x + dx];
			if (entry)
				learn(entry);
		}
}
