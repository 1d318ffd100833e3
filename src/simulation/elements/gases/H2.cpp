#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Hydrogen burns with oxygen and fuses under heat and pressure.
Element_H2::Element_H2()
{
	Name = "HYGN";
	Colour = 0x5070FF;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	Advection = 2.0f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Diffusion = 3.0f;
	Hardness = 0;
	HeatConduct = 251;
	Description = "Hydrogen. Combusts with OXYG to make WATR. Undergoes fusion at high temperature and pressure.";
}
