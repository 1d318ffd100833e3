#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Vibranium stores energy and explodes when overloaded.
Element_VIBR::Element_VIBR()
{
	Name = "VIBR";
	Colour = 0x005000;
	ShowInMenu(*this, SC_NUCLEAR);
	HoldStill(*this, 0.85f);
	Hardness = 0;
	Weight = 100;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description = "Vibranium. Stores energy and releases it in violent explosions.";
}
