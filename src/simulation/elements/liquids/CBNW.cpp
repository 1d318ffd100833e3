#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Carbonated water slowly fizzes into CO2.
Element_CBNW::Element_CBNW()
{
	Name = "BUBW";
	Colour = 0x2030D0;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 30;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	LowTemperature = 273.15f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 373.0f;
	HighTemperatureTransition = PT_WTRV;
	Description = "Carbonated water. Slowly releases CO2.";
}
