#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Liquid refrigerant evaporates when the pressure drops.
Element_RFGL::Element_RFGL()
{
	Name = "RFGL";
	Colour = 0x84C2CF;
	MakeLiquid(*this);
	MoveLikeWater(*this);
	MenuSection = SC_LIQUID;
	Enabled = 1;
	Hardness = 20;
	Weight = 10;
	HeatConduct = 3;
	Properties = TYPE_LIQUID | PROP_DEADLY;
	LowPressure = 2.0f;
	LowPressureTransition = PT_RFRG;
	Description = "Liquid refrigerant.";
	Update = &Element_RFRG::update; // the liquid follows the same gas law
}
