#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/special/Shields.h"

// A shield that grows when sparked.
Element_SHLD1::Element_SHLD1()
{
	Name = "SHLD";
	Colour = 0xAAAAAA;
	MakeShield(*this, 7.0f);
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Description = "Shield, spark it to grow.";
}
