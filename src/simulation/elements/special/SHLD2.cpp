#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/special/Shields.h"

// The second level of shield, grown from the first.
Element_SHLD2::Element_SHLD2()
{
	Name = "SHD2";
	Colour = 0x777777;
	MakeShield(*this, 15.0f);
	MenuSection = SC_CRACKER;
	Description = "Shield lvl 2.";
}
