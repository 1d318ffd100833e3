/*
 * Describes dead yeast by constants alone: it rides the air like the light dusts, burns, and
 * becomes plain dust past 473 K.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Dead yeast has no menu button.
Element_DYST::Element_DYST()
{
	Name = "DYST";
	Colour = 0xBBB0A0;
	MakeGrains(*this);
	MoveLikeLightDust(*this);
	MenuSection = SC_POWDERS;
	Enabled = 1;
	Flammable = 20;
	Weight = 80;
	HeatConduct = 70;
	HighTemperature = 473.0f;
	HighTemperatureTransition = PT_DUST;
	Description = "Dead Yeast.";
}
