#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A gravity bomb that sticks where it lands.
Element_GBMB::Element_GBMB()
{
	Name = "GBMB";
	Colour = 0x1144BB;
	ShowInMenu(*this, SC_FORCE);
	MakeGrains(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 30;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Gravity bomb. Sticks to the first object it touches then produces a strong gravity push.";
}
