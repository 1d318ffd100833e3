#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A portal in: swallows what touches it and draws the air in.
Element_PRTI::Element_PRTI()
{
	Name = "PRTI";
	Colour = 0xEB5917;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	HotAir = -0.005f;
	Hardness = 0;
	HeatConduct = 0;
	Description = "Portal IN. Particles go in here. Also has temperature dependent channels. (same as WIFI)";
}
