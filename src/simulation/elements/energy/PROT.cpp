#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/energy/Energy.h"

// Protons heat what they pass and clear sparks; their own update counts their life.
Element_PROT::Element_PROT()
{
	Name = "PROT";
	Colour = 0x990000;
	MakeEnergyParticle(*this);
	Hardness = 0;
	Temperature = 295.15f;
	HeatConduct = 61;
	Description = "Protons. Transfer heat to materials, and removes sparks.";
}
