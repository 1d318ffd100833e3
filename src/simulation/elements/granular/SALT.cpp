/*
 * Describes salt by constants alone: it moves like sand, keeps MakePowder's flags and starting
 * temperature, and melts past 1173 K.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Salt dissolves in water.
Element_SALT::Element_SALT()
{
	Name = "SALT";
	Colour = 0xFFFFFF;
	MakePowder(*this);
	MoveLikeSand(*this);
	Meltable = 5;
	Hardness = 1;
	Weight = 75;
	HeatConduct = 110;
	HighTemperature = 1173.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Salt, dissolves in water.";
}
