#include "simulation/elements/stickmen/STKM.h"
#include "simulation/elements/stickmen/Stickmen.h"

// The first player's stickman.
Element_STKM::Element_STKM()
{
	Name = "STKM";
	Colour = 0xFFE0A0;
	MakeStickman(*this);
	Description = "Stickman. Don't kill him! Control with the arrow keys.";
}
