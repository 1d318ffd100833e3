#include "simulation/elements/special/LOLZ.h"
#include "simulation/elements/Kinds.h"

// The world redraws these into a fixed picture.
Element_LOLZ::Element_LOLZ()
{
	Name = "LOLZ";
	Colour = 0x569212;
	ShowInMenu(*this, SC_CRACKER);
	MakeSolid(*this);
	HoldStill(*this, 0.0f);
	Hardness = 0;
	Temperature = 373.0f;
	HeatConduct = 40;
	Description = "Lolz";
}
