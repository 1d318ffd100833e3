#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Fireworks lit by fire, bursting into a rainbow.
Element_FIRW::Element_FIRW()
{
	Name = "FIRW";
	Colour = 0xFFA040;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	Advection = 0.2f;
	AirDrag = 0.01f;
	AirLoss = 0.96f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.1f;
	Weight = 55;
	HeatConduct = 70;
	Properties = TYPE_PART | PROP_LIFE_DEC;
	Description = "Fireworks! Colorful, set off by fire.";
}
