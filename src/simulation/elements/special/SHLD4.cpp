#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/special/Shields.h"

// The strongest shield.
Element_SHLD4::Element_SHLD4()
{
	Name = "SHD4";
	Colour = 0x212121;
	MakeShield(*this, 40.0f);
	MenuSection = SC_CRACKER;
	Description = "Shield lvl 4.";
}
