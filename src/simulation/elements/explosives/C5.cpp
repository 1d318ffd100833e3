#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// An explosive set off by cold.
Element_C5::Element_C5()
{
	Name = "C-5";
	Colour = 0x2050E0;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 88;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	Description = "Cold explosive, set off by anything cold.";
}
