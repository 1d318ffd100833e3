#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/powered/Powered.h"

// Passes a spark on after a delay set by its temperature; it starts 4 C warm so that the delay is a few frames.
Element_DLAY::Element_DLAY()
{
	Name = "DLAY";
	Colour = 0x753590;
	MakePoweredDevice(*this);
	Temperature = 277.15f;
	HeatConduct = 0;
	Description = "Conducts with temperature-dependent delay. (use HEAT/COOL).";
}
