#pragma once

#include "simulation/elements/Kinds.h"

// The sensors menu: still solids that watch their surroundings. They conduct no heat,
// so a temperature sensor measures its neighbours and not itself.
inline void MakeSensor(Element &e)
{
	ShowInMenu(e, SC_SENSOR);
	MakeSolid(e);
	HoldStill(e, 0.96f);
	e.HeatConduct = 0;
	e.Hardness = 1;
}
