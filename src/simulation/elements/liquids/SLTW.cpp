#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Salt water: hard to freeze; the heat step decides what it boils into.
Element_SLTW::Element_SLTW()
{
	Name = "SLTW";
	Colour = 0x4050F0;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 35;
	HeatConduct = 75;
	Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	LowTemperature = 252.05f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 383.0f;
	HighTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it boils into
	Description = "Saltwater, conducts electricity, difficult to freeze.";
}
