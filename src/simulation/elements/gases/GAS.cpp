/*
 * Sets up a flammable gas from constants alone, with two ways out: pressure past 6 makes oil, heat
 * past 573 K makes fire.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Flammable gas, which pressure squeezes into oil.
Element_GAS::Element_GAS()
{
	Name = "GAS";
	Colour = 0xE0FF20;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	MoveLikeGas(*this);
	HotAir = 0.001f;
	Flammable = 600;
	Hardness = 1;
	Temperature = 297.15f;
	HeatConduct = 42;
	// Assignment replaces the whole flag set, so TYPE_GAS is named here too.
	Properties = TYPE_GAS | PROP_NEUTPASS;
	HighPressure = 6.0f;
	HighPressureTransition = PT_OIL;
	HighTemperature = 573.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Diffuses quickly and is flammable. Liquefies into OIL under pressure.";
}
