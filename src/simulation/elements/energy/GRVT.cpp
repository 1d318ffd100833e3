#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/energy/Energy.h"

// Gravitons make Newtonian gravity where they fly.
Element_GRVT::Element_GRVT()
{
	Name = "GRVT";
	Colour = 0x00EE76;
	MakeEnergyParticle(*this);
	Hardness = 1;
	Temperature = 295.15f;
	HeatConduct = 61;
	Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Gravitons. Create Newtonian Gravity.";
}
