#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Oxygen burns with hydrogen and liquefies when very cold.
Element_O2::Element_O2()
{
	Name = "OXYG";
	Colour = 0x80A0FF;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	Advection = 2.0f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Diffusion = 3.0f;
	Hardness = 0;
	HeatConduct = 70;
	LowTemperature = 90.0f;
	LowTemperatureTransition = PT_LO2;
	Description = "Oxygen gas. Ignites easily.";
}
