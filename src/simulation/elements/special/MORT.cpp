#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A steam train that keeps puffing smoke.
Element_MORT::Element_MORT()
{
	Name = "MORT";
	Colour = 0xE0E0E0;
	ShowInMenu(*this, SC_CRACKER);
	MakeGas(*this);
	Collision = -0.99f;
	Diffusion = 0.01f;
	HotAir = 0.002f;
	Hardness = 0;
	Weight = -1;
	Temperature = 299.15f;
	HeatConduct = 60;
	Description = "Steam Train.";
	Update = &Element_MORT::update;
}

// Puffs a smoke particle onto the pixel above whenever that pixel takes one.
int Element_MORT::update(Simulation &sim, int, int x, int y, int, int, Particle *, ParticleMap &)
{
	sim.CreateParticle(PLACE_PLAIN, x, y - 1, PT_SMKE);
	return 0;
}
