/*
 * Sets the solid's constants and shares the liquid's decay routine, so changing that routine
 * alters both forms.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/nuclear/Nuclear.h"

// The solid form of isotope-Z.
Element_ISZS::Element_ISZS()
{
	Name = "ISZS";
	Colour = 0x662089;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeSolid(*this);
	HoldStill(*this);
	HotAir = -0.0007f;
	Meltable = 1;
	Hardness = 1;
	// Starts under the liquid's freezing point of 160, well short of melting at 300.
	Temperature = 140.0f;
	HeatConduct = 251;
	HighTemperature = 300.0f;
	HighTemperatureTransition = PT_ISOZ;
	Description = "Solid form of ISOZ, slowly decays into PHOT.";
	Update = &Element_ISZS::update;
}

int Element_ISZS::update(Simulation &sim, int i, int x, int y, int, int, Particle *, ParticleMap &)
{
	return DecayIntoPhoton(sim, i, x, y);
}
