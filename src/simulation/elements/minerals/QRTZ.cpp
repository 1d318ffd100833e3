#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Quartz shatters when the pressure changes too fast.
Element_QRTZ::Element_QRTZ()
{
	Name = "QRTZ";
	Colour = 0xAADDDD;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	HeatConduct = 3;
	Properties = TYPE_SOLID | PROP_HOT_GLOW | PROP_LIFE_DEC;
	HighTemperature = 2573.15f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Quartz, breakable mineral. Conducts but becomes brittle at lower temperatures.";
}
