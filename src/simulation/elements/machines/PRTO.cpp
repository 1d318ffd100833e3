#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A portal out: releases what its channel holds and blows the air out.
Element_PRTO::Element_PRTO()
{
	Name = "PRTO";
	Colour = 0x0020EB;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	HotAir = 0.005f;
	Hardness = 0;
	HeatConduct = 0;
	Description = "Portal OUT. Particles come out here. Also has temperature dependent channels. (same as WIFI)";
}
