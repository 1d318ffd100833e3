#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/powered/Powered.h"

// Swallows entering particles while switched on.
Element_PVOD::Element_PVOD()
{
	Name = "PVOD";
	Colour = 0x792020;
	MakePoweredDevice(*this);
	HeatConduct = 251;
	Description = "Powered VOID. When activated, destroys entering particles.";
}
