#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// The everyday conductor. Melts into lava when very hot.
Element_METL::Element_METL()
{
	Name = "METL";
	Colour = 0x404060;
	MakeElectronic(*this);
	Meltable = 1;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
	HighTemperature = 1273.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "The basic conductor. Meltable.";
}
