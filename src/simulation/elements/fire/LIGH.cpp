#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A branching bolt of lightning.
Element_LIGH::Element_LIGH()
{
	Name = "LIGH";
	Colour = 0xFFFFC0;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 0;
	Description = "Lightning. Change the brush size to set the size of the lightning.";
}
