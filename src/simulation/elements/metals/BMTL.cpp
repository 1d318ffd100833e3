#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Breakable metal: the pressure step decides when it breaks.
Element_BMTL::Element_BMTL()
{
	Name = "BMTL";
	Colour = 0x505070;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Meltable = 1;
	Hardness = 1;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
	HighPressure = 1.0f;
	HighPressureTransition = SPECIAL_TRANSITION; // the pressure step decides when it breaks
	HighTemperature = 1273.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Breakable metal. Common conductive building material, can melt and break under pressure.";
}
