#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A slow fuse that burns down into plasma.
Element_FUSE::Element_FUSE()
{
	Name = "FUSE";
	Colour = 0x0A5706;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 20;
	HeatConduct = 200;
	Description = "Burns slowly. Ignites at somewhat high temperatures or with electricity.";
}
