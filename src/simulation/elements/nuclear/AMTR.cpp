#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Antimatter annihilates what it touches.
Element_AMTR::Element_AMTR()
{
	Name = "AMTR";
	Colour = 0x808080;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGas(*this);
	MoveLikeLightDust(*this);
	Diffusion = 1.0f;
	Hardness = 0;
	Weight = 100;
	HeatConduct = 70;
	Description = "Anti-Matter, destroys a majority of particles.";
}
