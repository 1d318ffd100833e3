#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Cold fog that freezes into rime next to solids.
Element_FOG::Element_FOG()
{
	Name = "FOG";
	Colour = 0xAAAAAA;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	Advection = 0.8f;
	AirLoss = 0.4f;
	Loss = 0.7f;
	Collision = -0.1f;
	Diffusion = 0.99f;
	Temperature = 243.15f;
	HeatConduct = 100;
	Properties = TYPE_GAS | PROP_LIFE_DEC;
	HighTemperature = 373.15f;
	HighTemperatureTransition = PT_WTRV;
	Description = "Fog, created when an electric current is passed through RIME.";
}
