#pragma once

#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"

// Every level of shield is a still, heat-proof solid that counts its activity timer
// down in life, and that is destroyed outright above its own pressure.
inline void MakeShield(Element &e, float breakingPressure)
{
	e.Enabled = 1;
	MakeSolid(e);
	HoldStill(e, 1.0f);
	e.HeatConduct = 0;
	e.Hardness = 1;
	e.Properties = TYPE_SOLID | PROP_LIFE_DEC;
	e.HighPressure = breakingPressure;
	e.HighPressureTransition = PT_NONE;
}

// Shields made or raised by another shield are active for a few frames.
constexpr int SHIELD_ACTIVE_FRAMES = 7;

// A spark touching a shield fills the empty pixels around it with new shield; those
// grown by a higher level start active.
inline void GrowAroundSpark(Simulation &sim, int sx, int sy, bool startActive)
{
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++) {
			if (sim.pmap[sy + dy][sx + dx])
				continue;
			const int slot = sim.CreateParticle(PLACE_PLAIN, sx + dx, sy + dy, PT_SHLD1);
			if (slot >= 0 && startActive)
				sim.parts[slot].life = SHIELD_ACTIVE_FRAMES;
		}
}

// Raising a shield, its own or a neighbour's, by one level.
inline void UpgradeShield(Simulation &sim, int slot, int x, int y, int level)
{
	if (Retype(sim, slot, x, y, level))
		sim.parts[slot].life = SHIELD_ACTIVE_FRAMES;
}

// The higher levels seed a new shield into empty space now and then, dropping back to
// level 2 as they do.
inline void SeedShield(Simulation &sim, int i, int x, int y, int px, int py)
{
	const int slot = sim.CreateParticle(PLACE_PLAIN, px, py, PT_SHLD1);
	if (slot < 0)
		return;
	sim.parts[slot].life = SHIELD_ACTIVE_FRAMES;
	sim.ChangeParticleType(i, x, y, PT_SHLD2);
}
