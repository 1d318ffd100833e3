#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Diamond: the rules of other elements leave it alone.
Element_DMND::Element_DMND()
{
	Name = "DMND";
	Colour = 0xCCFFFF;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	HeatConduct = 186;
	Description = "Diamond. Indestructible.";
}
