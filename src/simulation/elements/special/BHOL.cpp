#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A vacuum that swallows particles and heats up.
Element_BHOL::Element_BHOL()
{
	Name = "VACU";
	Colour = 0x303030;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this, 0.95f);
	HotAir = -0.01f;
	Hardness = 0;
	Temperature = 365.15f;
	HeatConduct = 255;
	Description = "Vacuum, sucks in other particles and heats up.";
}
