/*
 * Sets up a conducting powder that heats under pressure while its life is nonzero, and may become
 * exotic matter once heat and pressure are both extreme.
 */
#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/granular/Granular.h"

// Broken electronics, left by pulses.
Element_BREC::Element_BREC()
{
	Name = "BREL";
	Colour = 0x707060;
	MakePowder(*this);
	MoveLikeSand(*this);
	Gravity = 0.18f;
	Meltable = 2;
	Hardness = 2;
	Weight = 90;
	HeatConduct = 211;
	Properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
	Update = &Element_BREC::update;
	Description =
	    "Broken electronics. Formed from EMP blasts, and when constantly sparked while under pressure, turns to EXOT.";
}

int Element_BREC::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &p = parts[i];
	if (!p.life)
		return 0;
	const float &pressure = sim.pressure[y / CELL][x / CELL];
	if (pressure > 10.0f) {
		if (p.temp > 9000.0f && pressure > 30.0f && OneIn(200)) {
			if (!Retype(sim, i, x, y, PT_EXOT))
				return 1;
			// Exotic matter counts as excited only above 1000, so at exactly 1000 it can still
			// turn to warp.
			p.life = 1000;
		}
		// Reached after a change to exotic matter too; a pressure of 40 adds 5 degrees a frame.
		p.temp += pressure * 0.125f;
	}
	return 0;
}
