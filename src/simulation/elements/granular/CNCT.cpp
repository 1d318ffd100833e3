/*
 * Describes concrete by constants alone: it moves like sand and becomes lava past 1123 K.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Concrete is a heavy powder that glows when hot.
Element_CNCT::Element_CNCT()
{
	Name = "CNCT";
	Colour = 0xC0C0C0;
	MakePowder(*this);
	MoveLikeSand(*this);
	Meltable = 2;
	Hardness = 2;
	Weight = 55;
	HeatConduct = 100;
	// Overwrites MakePowder's flags, hence TYPE_PART again.
	Properties = TYPE_PART | PROP_HOT_GLOW;
	HighTemperature = 1123.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Concrete, stronger than stone.";
}
