#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/energy/Energy.h"

// Neutrons pass into matter and set off nuclear reactions.
Element_NEUT::Element_NEUT()
{
	Name = "NEUT";
	Colour = 0x20E0FF;
	MakeEnergyParticle(*this);
	Diffusion = 0.01f;
	HotAir = 0.002f;
	Hardness = 0;
	Temperature = 299.15f;
	HeatConduct = 60;
	Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Neutrons. Interact with matter in odd ways.";
}
