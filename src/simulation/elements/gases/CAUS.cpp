#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A gas that eats materials like acid.
Element_CAUS::Element_CAUS()
{
	Name = "CAUS";
	Colour = 0x80FFA0;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	Advection = 2.0f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Diffusion = 1.5f;
	Hardness = 0;
	HeatConduct = 70;
	Properties = TYPE_GAS | PROP_DEADLY;
	Description = "Caustic Gas, acts like ACID.";
}
