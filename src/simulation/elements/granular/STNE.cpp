/*
 * Sets up stone as a powder that moves like sand and has lava as its high-temperature transition,
 * at 983 K.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Stone piles up and melts into lava.
Element_STNE::Element_STNE()
{
	Name = "STNE";
	Colour = 0xA0A0A0;
	MakePowder(*this);
	MoveLikeSand(*this);
	Meltable = 5;
	Hardness = 1;
	Weight = 90;
	HeatConduct = 150;
	HighTemperature = 983.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Heavy particles. Meltable.";
}
