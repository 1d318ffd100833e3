#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Ceramic: the heat step decides what it melts into.
Element_CRMC::Element_CRMC()
{
	Name = "CRMC";
	Colour = 0xD6D1D4;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this, 0.0f);
	Hardness = 5;
	HeatConduct = 35;
	Properties = TYPE_SOLID | PROP_NEUTPASS;
	HighTemperature = 2887.15f;
	HighTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it melts into
	Description = "Ceramic. Gets stronger under pressure.";
}
