#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/granular/Granular.h"

// Yeast grows when warm and dies when hot.
Element_YEST::Element_YEST()
{
	Name = "YEST";
	Colour = 0xEEE0C0;
	MakePowder(*this);
	MoveLikeLightDust(*this);
	Flammable = 15;
	Weight = 80;
	HeatConduct = 70;
	HighTemperature = 373.0f;
	HighTemperatureTransition = PT_DYST;
	Description = "Yeast, grows when warm (~37C).";
}
