/*
 * Describes sand by constants alone, with the same weight, heat conduction and 1973 K melting
 * point as broken glass.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Sand melts into lava, which cools into glass.
Element_SAND::Element_SAND()
{
	Name = "SAND";
	Colour = 0xFFD090;
	MakePowder(*this);
	MoveLikeSand(*this);
	Meltable = 5;
	Hardness = 1;
	Weight = 90;
	HeatConduct = 150;
	HighTemperature = 1973.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Sand, Heavy particles. Melts into glass.";
}
