#pragma once

#include "simulation/elements/ElementList.h"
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

// Silicon and the wires and semiconductors made like it: conductors that rest after a
// spark and melt into lava above 1687 K.
inline void MakeSemiconductor(Element &e)
{
	MakeElectronic(e);
	e.Meltable = 1;
	e.Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
	e.HighTemperature = 1687.0f;
	e.HighTemperatureTransition = PT_LAVA;
}
