/*
 * Sets up a gas that has no behaviour of its own: movement rules and drawing come from
 * Element_BIZR.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Bizarre gas, made by cooling the bizarre liquid.
Element_BIZRG::Element_BIZRG()
{
	Name = "BIZG";
	Colour = 0x00FFBB;
	ShowInMenu(*this, SC_CRACKER);
	MakeGas(*this);
	MoveLikeGas(*this);
	Diffusion = 2.75f;
	Hardness = 1;
	Temperature = 95.15f;
	HeatConduct = 42;
	// It starts at 95.15, so warming by about 5 degrees turns it into PT_BIZR.
	HighTemperature = 100.0f;
	HighTemperatureTransition = PT_BIZR;
	Description = "Bizarre gas.";
	Update = &Element_BIZR::update;
	Graphics = &Element_BIZR::graphics;
}
