/*
 * Sets up a still solid that shares its update and graphics functions with Element_BIZR.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Bizarre solid, made by heating the bizarre liquid.
Element_BIZRS::Element_BIZRS()
{
	Name = "BIZS";
	Colour = 0x00E455;
	ShowInMenu(*this, SC_CRACKER);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	Temperature = 595.15f;
	HeatConduct = 251;
	// Starting at 595.15, it has to cool by about 195 degrees before it becomes PT_BIZR.
	LowTemperature = 400.0f;
	LowTemperatureTransition = PT_BIZR;
	Description = "Bizarre solid.";
	Update = &Element_BIZR::update;
	Graphics = &Element_BIZR::graphics;
}
