#pragma once

#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/Retyping.h"

#include <cstdint>

// How flames, sparks and bolts set fuel alight. Every burning thing uses the same odds
// and lights the fuel the same way, so that a spark, a photon or a flame next to wood
// all give it one chance a frame of the same size.

// Pressure added to the cell of what lit an explosive, per ignition.
constexpr float IgnitionBlast = 0.25f;

// The chance in 1000 that fuel of type `fuel` on pixel (x, y) catches this frame: its
// Flammable, raised by ten for each unit of pressure around it (lowered under suction). The
// pixel lies in the world, so its cell is found by unsigned division, without a sign to mend.
inline std::int64_t IgnitionOdds(const Simulation &sim, int fuel, int x, int y)
{
	const float pressure = sim.pressure[unsigned(y) / CELL][unsigned(x) / CELL];
	return std::int64_t(sim.elements[fuel].Flammable) + SaturateToInt(10.0f * pressure);
}

// One draw against the odds of fuel of type `fuel` on pixel (x, y).
inline bool WinsIgnitionDraw(const Simulation &sim, int fuel, int x, int y)
{
	const std::int64_t odds = IgnitionOdds(sim, fuel, x, y);
	return Random() % 1000 < odds;
}

// The temperature fuel of type `fuel` burns at: hotter the more flammable it is.
inline float BurningTemperature(const Simulation &sim, int fuel)
{
	const int flameHeat = sim.elements[fuel].Flammable / 2; // whole degrees: the half is dropped
	return ClampTemperature(float(flameHeat) + sim.elements[PT_FIRE].Temperature);
}

// Turns the fuel in `slot`, on pixel (x, y), into a fresh flame; `fuel` is its type
// before it caught.
inline void SetAlight(Simulation &sim, int slot, int x, int y, int fuel)
{
	if (!Retype(sim, slot, x, y, PT_FIRE))
		return;
	Particle &flame = sim.parts[slot];
	flame.temp = BurningTemperature(sim, fuel);
	flame.life = Random() % 80 + 180;
	flame.ctype = 0;
	flame.tmp = 0;
}

// Fuel may catch when the flame has air beside it, or whatever the air when the fuel
// is an explosive; and only fuel that burns at all.
inline bool CanCatch(const Simulation &sim, int fuel, int surroundSpace)
{
	const Element &element = sim.elements[fuel];
	return (surroundSpace || element.Explosive) && element.Flammable;
}
