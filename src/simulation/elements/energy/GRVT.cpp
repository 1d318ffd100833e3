#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/energy/Energy.h"

// Gravitons make Newtonian gravity where they fly.
Element_GRVT::Element_GRVT()
{
	Name = "GRVT";
	Colour = 0x00EE76;
	MakeEnergyParticle(*this);
	Hardness = 1;
	Temperature = 295.15f;
	HeatConduct = 61;
	Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Gravitons. Create Newtonian Gravity.";
	Update = &Element_GRVT::update;
	Graphics = &Element_GRVT::graphics;
}

// A graviton is a mass of tmp / 5 in its cell, its strength held to -100..100.
int Element_GRVT::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	constexpr int strongest = 100;
	Particle &self = parts[i];
	self.tmp = Clamp(self.tmp, -strongest, strongest);
	sim.gravityMass[y / CELL][x / CELL] = 0.2f * float(self.tmp);
	return 0;
}

int Element_GRVT::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &, int &, int &,
                           int &firea, int &firer, int &fireg, int &fireb)
{
	firea = 5;
	firer = 0;
	fireg = 250;
	fireb = 170;
	pixelMode |= FIRE_BLEND;
	return 1;
}
