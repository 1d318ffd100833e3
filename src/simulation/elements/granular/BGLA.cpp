/*
 * Describes broken glass by constants alone: it falls like sand and turns to lava past 1973 K.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Broken glass melts back into glass.
Element_BGLA::Element_BGLA()
{
	Name = "BGLA";
	Colour = 0x606060;
	MakePowder(*this);
	MoveLikeSand(*this);
	Meltable = 5;
	Hardness = 0;
	Weight = 90;
	HeatConduct = 150;
	// Replaces the flags MakePowder set, so TYPE_PART must be repeated.
	Properties = TYPE_PART | PROP_HOT_GLOW;
	HighTemperature = 1973.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Broken Glass, heavy particles formed when glass breaks under pressure. Meltable. Bagels.";
}
