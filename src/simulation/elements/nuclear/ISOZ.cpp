/*
 * Sets the liquid's constants and passes each update to DecayIntoPhoton, which the solid form also
 * uses.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/nuclear/Nuclear.h"

// A radioactive liquid that decays into photons, and freezes into its solid form.
Element_ISOZ::Element_ISOZ()
{
	Name = "ISOZ";
	Colour = 0xAA30D0;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 0;
	Weight = 24;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_LIQUID | PROP_NEUTPENETRATE;
	// The solid melts only at 300, so between the two temperatures either form persists.
	LowTemperature = 160.0f;
	LowTemperatureTransition = PT_ISZS;
	Description = "Isotope-Z. Radioactive liquid, decays into photons when touching PHOT or under negative pressure.";
	Update = &Element_ISOZ::update;
}

int Element_ISOZ::update(Simulation &sim, int i, int x, int y, int, int, Particle *, ParticleMap &)
{
	// At pressure -50 the second draw passes 200 times in 1000, about one decay per 1000 frames.
	return DecayIntoPhoton(sim, i, x, y);
}
