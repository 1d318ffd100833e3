#pragma once

#include "simulation/Helpers.h"
#include "simulation/elements/Element.h"

// What a plant does for itself each frame, whatever stands beside it: plants remember how
// hot they have been (their colour shows it), and one that has breathed in smoke breathes
// out oxygen into the empty pixels round it when its life comes down to 2.

// The life at which a plant that breathed in smoke breathes out.
constexpr int PlantBreathesOut = 2;

inline void RememberHeat(Particle &plant)
{
	if (plant.temp > 350.0f && plant.temp > float(plant.tmp2))
		plant.tmp2 = SaturateToInt(plant.temp);
}

// A plant with plants on all eight sides: it has nothing to drink, burn, climb or breathe
// in beside it, and no empty pixel to breathe out into, so its frame comes down to this.
// The particle loop runs it in place of the plant's routine for most of a forest.
inline void GrowAmongPlants(Particle &plant)
{
	if (plant.life == PlantBreathesOut)
		plant.life = 0;
	RememberHeat(plant);
}
