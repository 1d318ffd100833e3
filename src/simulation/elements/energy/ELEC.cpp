#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/energy/Energy.h"

// Electrons spark electronics.
Element_ELEC::Element_ELEC()
{
	Name = "ELEC";
	Colour = 0xDFEFFF;
	MakeEnergyParticle(*this);
	Hardness = 0;
	Temperature = 495.15f;
	HeatConduct = 251;
	Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Electrons. Sparks electronics, reacts with NEUT and WATR.";
}
