#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// Shoots rays of short-lived ray points away from a spark.
Element_ARAY::Element_ARAY()
{
	Name = "ARAY";
	Colour = 0xFFBB00;
	MakeElectronic(*this);
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description = "Ray Emitter. Rays create points when they collide.";
}
