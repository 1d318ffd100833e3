#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// TNT: its whole connected body goes off at once.
Element_BANG::Element_BANG()
{
	Name = "TNT";
	Colour = 0xC05050;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 88;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE;
	Description = "TNT, explodes all at once.";
}
