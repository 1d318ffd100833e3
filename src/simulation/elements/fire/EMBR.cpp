#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Embers fly from explosions and die on the first solid thing they meet.
Element_EMBR::Element_EMBR()
{
	Name = "EMBR";
	Colour = 0xFFF288;
	MakeGrains(*this);
	MenuSection = SC_EXPLOSIVE;
	Enabled = 1;
	Advection = 0.4f;
	AirDrag = 0.001f;
	AirLoss = 0.99f;
	Loss = 0.9f;
	Gravity = 0.07f;
	Hardness = 20;
	Weight = 30;
	Temperature = 773.15f;
	HeatConduct = 29;
	Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL | PROP_SPARKSETTLE;
	Description = "Sparks. Formed by explosions.";
}
