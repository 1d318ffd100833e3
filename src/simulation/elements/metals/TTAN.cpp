#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Titanium blocks the air and melts only when very hot.
Element_TTAN::Element_TTAN()
{
	Name = "TTAN";
	Colour = 0x909090;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Meltable = 1;
	Hardness = 50;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
	HighTemperature = 1941.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Titanium. Higher melting temperature than most other metals, blocks all air pressure.";
}
