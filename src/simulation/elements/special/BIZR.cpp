#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Bizarre liquid: turns to gas when cold and to solid when hot.
Element_BIZR::Element_BIZR()
{
	Name = "BIZR";
	Colour = 0x00FF77;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 30;
	HeatConduct = 29;
	LowTemperature = 100.0f;
	LowTemperatureTransition = PT_BIZRG;
	HighTemperature = 400.0f;
	HighTemperatureTransition = PT_BIZRS;
	Description = "Bizarre... contradicts the normal state changes. Paints other elements with its deco color.";
}
