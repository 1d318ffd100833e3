/*
 * Sets up a motionless solid without an update function; the heart's shape is in the class's
 * Picture table.
 */
#include "simulation/elements/special/LOVE.h"
#include "simulation/elements/Kinds.h"

// The world redraws these into hearts.
Element_LOVE::Element_LOVE()
{
	Name = "LOVE";
	Colour = 0xFF30FF;
	ShowInMenu(*this, SC_CRACKER);
	MakeSolid(*this);
	HoldStill(*this, 0.0f);
	Hardness = 0;
	Temperature = 373.0f;
	HeatConduct = 40;
	Description = "Love...";
}
