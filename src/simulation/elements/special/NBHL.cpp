#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A black hole for Newtonian gravity.
Element_NBHL::Element_NBHL()
{
	Name = "BHOL";
	Colour = 0x202020;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	HeatConduct = 186;
	Description = "Black hole, sucks in particles using gravity. (Requires Newtonian gravity)";
}
