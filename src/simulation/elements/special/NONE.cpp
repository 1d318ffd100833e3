#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// The empty element: what an empty pixel holds, and the eraser in the menu.
Element_NONE::Element_NONE()
{
	Colour = 0x000000;
	ShowInMenu(*this, SC_SPECIAL);
	HoldStill(*this, 1.0f);
	Hardness = 1;
	Weight = 100;
	Temperature = 295.15f;
	HeatConduct = 0;
	Properties = 0;
	Description = "Erases particles.";
}
