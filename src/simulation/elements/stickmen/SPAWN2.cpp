#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/stickmen/Stickmen.h"

// Marks where the second player's stickman comes back.
Element_SPAWN2::Element_SPAWN2()
{
	Name = "SPWN2";
	Colour = 0xAAAAAA;
	MakeSpawnPoint(*this);
	Description = "STK2 spawn point.";
}
