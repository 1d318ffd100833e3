#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/stickmen/Stickmen.h"

// The second player's stickman.
Element_STKM2::Element_STKM2()
{
	Name = "STK2";
	Colour = 0x6464FF;
	MakeStickman(*this);
	Description = "Second stickman. Don't kill him! Control with wasd.";
}
