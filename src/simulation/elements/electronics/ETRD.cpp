#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// Electrodes throw plasma arcs to the nearest idle electrode.
Element_ETRD::Element_ETRD()
{
	Name = "ETRD";
	Colour = 0x404040;
	MakeElectronic(*this);
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
	Description = "Electrode. Creates a surface that allows Plasma arcs. (Use sparingly)";
}
