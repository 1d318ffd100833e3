/*
 * Sets up wax as a motionless solid that needs no update here: passing 319 K turns it into
 * PT_MWAX.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Wax melts at 46 C.
Element_WAX::Element_WAX()
{
	Name = "WAX";
	Colour = 0xF0F0BB;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 10;
	HeatConduct = 44;
	HighTemperature = 319.0f;
	HighTemperatureTransition = PT_MWAX;
	Description = "Wax. Melts at moderately high temperatures.";
}
