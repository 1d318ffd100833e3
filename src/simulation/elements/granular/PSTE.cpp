/*
 * Describes paste by constants alone: a liquid moving like water that becomes PT_PSTS past a
 * pressure of 0.5 and brick past 747 K.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Paste hardens under pressure and bakes into brick.
Element_PSTE::Element_PSTE()
{
	Name = "PSTE";
	Colour = 0xAA99AA;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 31;
	Temperature = 293.15f;
	HeatConduct = 29;
	HighPressure = 0.5f;
	HighPressureTransition = PT_PSTS;
	HighTemperature = 747.0f;
	HighTemperatureTransition = PT_BRCK;
	Description = "Colloid, Hardens under pressure.";
}
