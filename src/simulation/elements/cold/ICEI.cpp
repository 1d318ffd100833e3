#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Ice cools the air and crushes into snow; the heat step decides what it melts into from its ctype.
Element_ICEI::Element_ICEI()
{
	Name = "ICE";
	Colour = 0xA0C0FF;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	HotAir = -0.0003f;
	Hardness = 20;
	Temperature = 245.15f;
	HeatConduct = 46;
	Properties = TYPE_SOLID | PROP_NEUTPASS | PROP_LIFE_DEC;
	HighPressure = 0.8f;
	HighPressureTransition = PT_SNOW;
	HighTemperature = 252.05f;
	HighTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it melts into
	Description = "Crushes under pressure. Cools down air.";
}
