#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Iron rusts and melts into lava.
Element_IRON::Element_IRON()
{
	Name = "IRON";
	Colour = 0x707070;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Meltable = 1;
	Hardness = 50;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Rusts with salt, can be used for electrolysis of WATR.";
}
