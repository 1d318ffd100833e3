#pragma once

#include "simulation/elements/Kinds.h"

// The electronics menu: still solids made at room temperature that take up heat fast
// and give way to acid easily. Conductors, sparks, switches and the ray emitters.
inline void MakeElectronic(Element &e)
{
	ShowInMenu(e, SC_ELEC);
	MakeSolid(e);
	HoldStill(e);
	e.HeatConduct = 251;
	e.Hardness = 1;
}
