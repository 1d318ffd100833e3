/*
 * Sets constants alone, giving the liquid a transition at either end of its temperature range.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Molten wax sets at 45 C and burns when hot.
Element_MWAX::Element_MWAX()
{
	Name = "MWAX";
	Colour = 0xE0E0AA;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeMolten(*this);
	HotAir = 0.000001f;
	Flammable = 5;
	Hardness = 2;
	Weight = 25;
	// This is 50 C, just above the setting point of 318 K (44.85 C), so new wax starts liquid.
	Temperature = 323.15f;
	HeatConduct = 44;
	LowTemperature = 318.0f;
	LowTemperatureTransition = PT_WAX;
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Liquid Wax. Hardens into WAX at 45 degrees.";
}
