#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// Tungsten melts in its own update, at the HighTemperature set here, so the record names no target.
Element_TUNG::Element_TUNG()
{
	Name = "TUNG";
	Colour = 0x505050;
	MakeElectronic(*this);
	Meltable = 1;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
	HighTemperature = 3695.0f;
	Description = "Tungsten. Brittle metal with a very high melting point.";
}
