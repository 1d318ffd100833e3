#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Rime melts back into water.
Element_RIME::Element_RIME()
{
	Name = "RIME";
	Colour = 0xCCCCCC;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this, 0.0f);
	Temperature = 243.15f;
	HeatConduct = 100;
	HighTemperature = 273.15f;
	HighTemperatureTransition = PT_WATR;
	Description = "Solid, created when steam cools rapidly and goes through sublimation.";
}
