#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Wood burns slowly and ignites when very hot.
Element_WOOD::Element_WOOD()
{
	Name = "WOOD";
	Colour = 0xC0A040;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Flammable = 20;
	Hardness = 15;
	HeatConduct = 164;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE;
	HighTemperature = 873.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Wood, flammable.";
}
