/*
 * Fills in the record for diesel, which either pressure or heat alone can turn to fire.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Diesel explodes under pressure and heat.
Element_DESL::Element_DESL()
{
	Name = "DESL";
	Colour = 0x440000;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	// Must follow MoveLikeWater, so that this value wins over any set there.
	Advection = 1.0f;
	Flammable = 2;
	Hardness = 5;
	Weight = 15;
	HeatConduct = 42;
	HighPressure = 5.0f;
	HighPressureTransition = PT_FIRE;
	HighTemperature = 335.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Liquid diesel. Explodes under high pressure and temperatures.";
}
