#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/metals/Metals.h"

// Titanium blocks the air and melts only when very hot.
Element_TTAN::Element_TTAN()
{
	Name = "TTAN";
	Colour = 0x909090;
	MakeSolidMetal(*this);
	Hardness = 50;
	HighTemperature = 1941.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Titanium. Higher melting temperature than most other metals, blocks all air pressure.";
}
