#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/metals/Metals.h"

// Iron rusts and melts into lava.
Element_IRON::Element_IRON()
{
	Name = "IRON";
	Colour = 0x707070;
	MakeSolidMetal(*this);
	Hardness = 50;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Rusts with salt, can be used for electrolysis of WATR.";
}
