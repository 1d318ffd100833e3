#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/special/Shields.h"

// The third level of shield.
Element_SHLD3::Element_SHLD3()
{
	Name = "SHD3";
	Colour = 0x444444;
	MakeShield(*this, 25.0f);
	MenuSection = SC_CRACKER;
	Description = "Shield lvl 3.";
}
