#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Pistons push and pull lines of particles; the base temperature sets the stroke.
Element_PSTN::Element_PSTN()
{
	Name = "PSTN";
	Colour = 0xAA9999;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	Temperature = 283.15f;
	HeatConduct = 0;
	Description = "Piston, extends and pushes particles.";
}
