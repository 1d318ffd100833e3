#pragma once

#include "simulation/elements/Kinds.h"

// The powered-materials menu: still solids that sparks switch on and off.
inline void MakePoweredDevice(Element &e)
{
	ShowInMenu(e, SC_POWERED);
	MakeSolid(e);
	HoldStill(e);
	e.Hardness = 1;
}
