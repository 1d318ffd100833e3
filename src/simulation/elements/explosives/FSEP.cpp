#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// The loose powder of a crumbled fuse.
Element_FSEP::Element_FSEP()
{
	Name = "FSEP";
	Colour = 0x63AD5F;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	MoveLikeLightDust(*this);
	Weight = 70;
	HeatConduct = 70;
	Description = "Fuse Powder. Burns slowly like FUSE.";
}
