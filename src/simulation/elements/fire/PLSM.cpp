#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Plasma: the hottest thing there is, drifting and fading like fire.
Element_PLSM::Element_PLSM()
{
	Name = "PLSM";
	Colour = 0xBB99FF;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	MoveLikeFlame(*this);
	Diffusion = 0.3f;
	HotAir = 0.001f;
	Hardness = 0;
	Temperature = 10273.15f;
	HeatConduct = 5;
	Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
	Description = "Plasma, extremely hot.";
}
