#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A singularity that swallows everything and bursts.
Element_SING::Element_SING()
{
	Name = "SING";
	Colour = 0x242424;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGrains(*this);
	Advection = 0.7f;
	AirDrag = 0.36f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Collision = 0.1f;
	Gravity = 0.12f;
	HotAir = -0.001f;
	Hardness = 0;
	Weight = 86;
	HeatConduct = 70;
	Properties = TYPE_PART | PROP_LIFE_DEC;
	Description = "Singularity. Creates huge amounts of negative pressure and destroys everything.";
}
