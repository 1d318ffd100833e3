#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// Copies a line of particles further along the line.
Element_DRAY::Element_DRAY()
{
	Name = "DRAY";
	Colour = 0xFFAA22;
	MakeElectronic(*this);
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description = "Duplicator ray. Replicates a line of particles in front of it.";
	// No graphics routine: drawn flat in its colour.
	Graphics = nullptr;
}
