#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Broken metal: the heat step decides what it melts into.
Element_BRMT::Element_BRMT()
{
	Name = "BRMT";
	Colour = 0x705060;
	MakePowder(*this);
	MoveLikeSand(*this);
	Meltable = 2;
	Hardness = 2;
	Weight = 90;
	HeatConduct = 211;
	Properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
	HighTemperature = 1273.0f;
	HighTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it melts into
	Description = "Broken metal. Created when iron rusts or when metals break from pressure.";
}
