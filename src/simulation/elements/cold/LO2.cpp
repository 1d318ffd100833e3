#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Liquid oxygen boils into oxygen just above 90 K and burns fiercely.
Element_LO2::Element_LO2()
{
	Name = "LOXY";
	Colour = 0x80A0EF;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Flammable = 5000;
	Hardness = 0;
	Weight = 30;
	Temperature = 80.0f;
	HeatConduct = 70;
	HighTemperature = 90.1f;
	HighTemperatureTransition = PT_O2;
	Description = "Liquid Oxygen. Very cold. Reacts with fire.";
}
