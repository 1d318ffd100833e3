#include "simulation/elements/energy/FILT.h"
#include "simulation/elements/Kinds.h"

// A filter changes the wavelengths of the light that passes it; it keeps its temperature (which may set its colour)
// out of the air's heat.
Element_FILT::Element_FILT()
{
	Name = "FILT";
	Colour = 0x000056;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_NOAMBHEAT;
	Description = "Filter for photons, changes the color.";
}
