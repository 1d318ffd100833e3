#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Refrigerant gas liquefies under pressure.
Element_RFRG::Element_RFRG()
{
	Name = "RFRG";
	Colour = 0x72D2D4;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	Advection = 1.2f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Diffusion = 1.3f;
	HotAir = 0.0001f;
	Hardness = 20;
	HeatConduct = 3;
	Properties = TYPE_GAS | PROP_DEADLY;
	HighPressure = 2.0f;
	HighPressureTransition = PT_RFGL;
	Description = "Refrigerant. Heats up and liquefies under pressure.";
}
