#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Slows down what touches it.
Element_DCEL::Element_DCEL()
{
	Name = "DCEL";
	Colour = 0x99CC00;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 251;
	Description = "Decelerator, slows down nearby elements.";
}
