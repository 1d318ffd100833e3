#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/cold/Cold.h"
#include "simulation/elements/granular/Granular.h"

// Freeze powder: melts into freeze water.
Element_FRZZ::Element_FRZZ()
{
	Name = "FRZZ";
	Colour = 0xC0E0FF;
	MakePowder(*this);
	MoveLikeSnow(*this);
	Hardness = 20;
	Temperature = 253.15f;
	HeatConduct = 46;
	HighPressure = 1.8f;
	HighPressureTransition = PT_SNOW;
	LowTemperature = 50.0f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 273.15f;
	HighTemperatureTransition = PT_FRZW;
	Description = "Freeze powder. When melted, forms ice that always cools. Spreads with regular water.";
}
