#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Carbon dioxide sinks, fizzes into water and freezes into dry ice.
Element_CO2::Element_CO2()
{
	Name = "CO2";
	Colour = 0x666666;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	Advection = 2.0f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Gravity = 0.1f;
	Diffusion = 1.0f;
	Falldown = 1;
	Hardness = 0;
	HeatConduct = 88;
	LowTemperature = 194.65f;
	LowTemperatureTransition = PT_DRIC;
	Description = "Carbon Dioxide. Heavy gas, drifts downwards. Carbonates water and turns to dry ice when cold.";
}
