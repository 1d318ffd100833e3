#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A self-steering worm that leaves a fading tail behind it.
Element_TRON::Element_TRON()
{
	Name = "TRON";
	Colour = 0xA9FF00;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	Temperature = 0.0f;
	HeatConduct = 40;
	Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;
	Description = "Smart particles, Travels in straight lines and avoids obstacles. Grows with time.";
}
