#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/granular/Granular.h"

// Dust whose colour follows its velocity; it ignores the air's drag.
Element_GRAV::Element_GRAV()
{
	Name = "GRAV";
	Colour = 0x202020;
	MakePowder(*this);
	Advection = 0.7f;
	Flammable = 10;
	Weight = 85;
	HeatConduct = 70;
	Properties = TYPE_PART | PROP_LIFE_DEC;
	Description = "Very light dust. Changes colour based on velocity.";
}
