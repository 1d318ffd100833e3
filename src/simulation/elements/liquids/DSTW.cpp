#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Distilled water does not conduct.
Element_DSTW::Element_DSTW()
{
	Name = "DSTW";
	Colour = 0x1020C0;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 30;
	Temperature = 293.15f;
	HeatConduct = 23;
	Properties = TYPE_LIQUID | PROP_NEUTPASS;
	LowTemperature = 273.15f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 373.0f;
	HighTemperatureTransition = PT_WTRV;
	Description = "Distilled water, does not conduct electricity.";
}
