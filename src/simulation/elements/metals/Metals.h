#pragma once

#include "simulation/elements/Kinds.h"

// The solid metals of the solids menu: still, quick to pass heat and current, glowing
// when hot, and resting for a few frames after a spark has passed.
inline void MakeSolidMetal(Element &e)
{
	ShowInMenu(e, SC_SOLIDS);
	MakeSolid(e);
	HoldStill(e);
	e.HeatConduct = 251;
	e.Meltable = 1;
	e.Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
}
