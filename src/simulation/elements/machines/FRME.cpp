#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Frame: lets a piston move whole blocks.
Element_FRME::Element_FRME()
{
	Name = "FRME";
	Colour = 0x999988;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	HeatConduct = 0;
	Description = "Frame, can be used with pistons to push many particles.";
}
