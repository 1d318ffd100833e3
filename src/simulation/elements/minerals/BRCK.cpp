#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Brick crumbles into stone under pressure and melts into lava.
Element_BRCK::Element_BRCK()
{
	Name = "BRCK";
	Colour = 0x808080;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_HOT_GLOW;
	HighPressure = 8.8f;
	HighPressureTransition = PT_STNE;
	HighTemperature = 1223.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Brick, breakable building material.";
}
