#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/stickmen/Stickmen.h"

// A computer-steered fighter.
Element_FIGH::Element_FIGH()
{
	Name = "FIGH";
	Colour = 0xFFE0A0;
	MakeStickman(*this);
	Description = "Fighter. Tries to kill stickmen. You must first give it an element to kill him with.";
}
