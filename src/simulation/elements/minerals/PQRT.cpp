#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Powdered quartz: the broken form of quartz.
Element_PQRT::Element_PQRT()
{
	Name = "PQRT";
	Colour = 0x88BBBB;
	MakePowder(*this);
	MoveLikeSand(*this);
	Gravity = 0.27f;
	Hardness = 0;
	Weight = 90;
	HeatConduct = 3;
	Properties = TYPE_PART | PROP_HOT_GLOW;
	HighTemperature = 2573.15f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Powdered quartz, broken form of QRTZ.";
	Update = &Element_QRTZ::update; // crushed quartz still grows and shares
	Graphics = &Element_QRTZ::graphics;
}
