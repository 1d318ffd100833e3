#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/granular/Granular.h"

// Anti-air: falls upwards and is pushed against the wind.
Element_ANAR::Element_ANAR()
{
	Name = "ANAR";
	Colour = 0xFFFFEE;
	MakePowder(*this);
	Advection = -0.7f;
	AirDrag = -0.02f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Collision = 0.1f;
	Gravity = -0.1f;
	Weight = 85;
	HeatConduct = 70;
	Description = "Anti-air. Very light dust, which behaves opposite gravity.";
}
