#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/metals/Metals.h"

// Breakable metal: the pressure step decides when it breaks.
Element_BMTL::Element_BMTL()
{
	Name = "BMTL";
	Colour = 0x505070;
	MakeSolidMetal(*this);
	Hardness = 1;
	HighPressure = 1.0f;
	HighPressureTransition = SPECIAL_TRANSITION; // the pressure step decides when it breaks
	HighTemperature = 1273.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Breakable metal. Common conductive building material, can melt and break under pressure.";
}
