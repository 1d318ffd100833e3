#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Gel soaks up water.
Element_GEL::Element_GEL()
{
	Name = "GEL";
	Colour = 0xFF9900;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 35;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	Description = "Gel. A liquid with variable viscosity and heat conductivity.";
}
