#pragma once

#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"

// Plain water and the waters made like it: they flow like water, freeze into ice at
// 0 C and boil into vapour at 100 C.
inline void MakeWater(Element &e)
{
	ShowInMenu(e, SC_LIQUID);
	MakeLiquid(e);
	MoveLikeWater(e);
	e.Hardness = 20;
	e.Weight = 30;
	e.Temperature = 293.15f;
	e.LowTemperature = 273.15f;
	e.LowTemperatureTransition = PT_ICEI;
	e.HighTemperature = 373.0f;
	e.HighTemperatureTransition = PT_WTRV;
}

// Reactions the watery liquids share.

// Salt dissolves: the liquid turns salty and sometimes takes the salt grain with it.
// False when salt water is disabled, and the liquid went.
inline bool DissolveSalt(Simulation &sim, int i, int x, int y, MapEntry salt, int sx, int sy)
{
	if (OneIn(50)) {
		if (!Retype(sim, i, x, y, PT_SLTW))
			return false;
		if (OneIn(3))
			sim.ChangeParticleType(SlotOf(salt), sx, sy, PT_SLTW);
	}
	return true;
}

// Puts out a fire; the liquid itself boils away now and then. True when it did.
inline bool QuenchFire(Simulation &sim, int i, MapEntry fire)
{
	sim.KillParticle(SlotOf(fire));
	if (OneIn(30)) {
		sim.KillParticle(i);
		return true;
	}
	return false;
}

// Water that meets hot rubidium burns, and the fire remembers it was water. False when
// fire is disabled, and the water went.
inline bool IgniteAsWater(Simulation &sim, int i, int x, int y, Particle *parts)
{
	if (!Retype(sim, i, x, y, PT_FIRE))
		return false;
	parts[i].life = 4;
	parts[i].ctype = PT_WATR;
	return true;
}
