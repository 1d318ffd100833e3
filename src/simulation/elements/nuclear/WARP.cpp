#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Swaps places with the particles around it.
Element_WARP::Element_WARP()
{
	Name = "WARP";
	Colour = 0x101010;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGas(*this);
	Advection = 0.8f;
	AirLoss = 0.9f;
	Loss = 0.7f;
	Collision = -0.1f;
	Diffusion = 3.0f;
	HeatConduct = 100;
	Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
	Description = "Displaces other elements.";
}
