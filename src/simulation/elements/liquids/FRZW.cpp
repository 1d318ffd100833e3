#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Freeze water, made when freeze powder melts; no menu offers it.
Element_FRZW::Element_FRZW()
{
	Name = "FRZW";
	Colour = 0x1020C0;
	ShowInMenu(*this, SC_CRACKER);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 30;
	Temperature = 120.0f;
	HeatConduct = 29;
	Properties = TYPE_LIQUID | PROP_LIFE_DEC;
	LowTemperature = 53.0f;
	LowTemperatureTransition = PT_ICEI;
	Description = "Freeze water. Hybrid liquid formed when Freeze powder melts.";
}
