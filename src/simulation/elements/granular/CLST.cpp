#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/granular/Granular.h"

// Clay dust makes paste with water.
Element_CLST::Element_CLST()
{
	Name = "CLST";
	Colour = 0xE4A4A4;
	MakePowder(*this);
	Advection = 0.7f;
	AirDrag = 0.02f;
	AirLoss = 0.94f;
	Loss = 0.95f;
	Gravity = 0.2f;
	Meltable = 2;
	Hardness = 2;
	Weight = 55;
	HeatConduct = 70;
	HighTemperature = 1256.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Clay dust. Produces paste when mixed with water.";
}
