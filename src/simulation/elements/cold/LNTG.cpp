#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Liquid nitrogen freezes at 63 K and, warmer than 77 K, simply vanishes.
Element_LNTG::Element_LNTG()
{
	Name = "LN2";
	Colour = 0x80A0DF;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 0;
	Weight = 30;
	Temperature = 70.15f;
	HeatConduct = 70;
	LowTemperature = 63.0f;
	LowTemperatureTransition = PT_NICE;
	HighTemperature = 77.0f;
	HighTemperatureTransition = PT_NONE; // removed
	Description = "Liquid Nitrogen. Very cold, disappears whenever it touches anything warmer.";
}
