#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/stickmen/Stickmen.h"

// Marks where the first player's stickman comes back.
Element_SPAWN::Element_SPAWN()
{
	Name = "SPWN";
	Colour = 0xAAAAAA;
	MakeSpawnPoint(*this);
	Description = "STKM spawn point.";
}
