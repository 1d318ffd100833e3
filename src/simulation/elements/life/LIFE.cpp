#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// The element behind every Game of Life variant; the Life step evolves it and the menu offers each variant as its own
// tool.
Element_LIFE::Element_LIFE()
{
	Name = "LIFE";
	Colour = 0x0CAC00;
	MakeSolid(*this);
	HoldStill(*this);
	MenuSection = SC_LIFE;
	Enabled = 1;
	Hardness = 0;
	Temperature = 9000.0f;
	HeatConduct = 40;
	Properties = TYPE_SOLID | PROP_LIFE;
	Description = "Game Of Life! B3/S23";
}
