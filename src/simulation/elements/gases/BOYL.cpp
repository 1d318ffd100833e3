#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A gas whose pressure rises with its temperature.
Element_BOYL::Element_BOYL()
{
	Name = "BOYL";
	Colour = 0x0A3200;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	MoveLikeGas(*this);
	Diffusion = 0.18f;
	Hardness = 1;
	Temperature = 297.15f;
	HeatConduct = 42;
	Description = "Boyle, variable pressure gas. Expands when heated.";
}
