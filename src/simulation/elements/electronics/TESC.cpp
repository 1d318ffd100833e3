#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// A sparked Tesla coil throws lightning; its size is its tmp.
Element_TESC::Element_TESC()
{
	Name = "TESC";
	Colour = 0x707040;
	MakeElectronic(*this);
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
	Description = "Tesla coil! Creates lightning when sparked.";
}
