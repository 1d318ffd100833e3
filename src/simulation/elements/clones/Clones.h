#pragma once

#include "simulation/elements/Kinds.h"

// Clones are still solids that pass heat quickly; the plain ones sit in the special
// menu and the powered ones with the other powered materials.
inline void MakeClone(Element &e, int section)
{
	ShowInMenu(e, section);
	MakeSolid(e);
	HoldStill(e);
	e.HeatConduct = 251;
}
