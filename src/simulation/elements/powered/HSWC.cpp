#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/powered/Powered.h"

// Lets heat through only while switched on.
Element_HSWC::Element_HSWC()
{
	Name = "HSWC";
	Colour = 0x3B0A0A;
	MakePoweredDevice(*this);
	HeatConduct = 251;
	Description = "Heat switch. Conducts heat only when activated.";
}
