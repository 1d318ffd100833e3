#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Smoke rises from dying flames and fades away.
Element_SMKE::Element_SMKE()
{
	Name = "SMKE";
	Colour = 0x222222;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	MoveLikeFlame(*this);
	HotAir = 0.001f;
	Falldown = 1;
	Hardness = 1;
	Temperature = 615.15f;
	HeatConduct = 88;
	Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	HighTemperature = 625.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Smoke, created by fire.";
}
