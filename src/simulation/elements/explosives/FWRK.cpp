#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// The older fireworks, lit by heat or neutrons.
Element_FWRK::Element_FWRK()
{
	Name = "FWRK";
	Colour = 0x666666;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	Advection = 0.4f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.95f;
	Gravity = 0.4f;
	Hardness = 1;
	Weight = 97;
	HeatConduct = 100;
	Properties = TYPE_PART | PROP_LIFE_DEC;
	Description = "Original version of fireworks, activated by heat/neutrons.";
}
