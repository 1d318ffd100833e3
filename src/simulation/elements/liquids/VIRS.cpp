#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Virus turns what it touches into virus.
Element_VIRS::Element_VIRS()
{
	Name = "VIRS";
	Colour = 0xFE11F6;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 31;
	Temperature = 345.15f;
	HeatConduct = 251;
	Properties = TYPE_LIQUID | PROP_DEADLY;
	LowTemperature = 305.0f;
	LowTemperatureTransition = PT_VRSS;
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_VRSG;
	Description = "Virus. Turns everything it touches into virus.";
}
