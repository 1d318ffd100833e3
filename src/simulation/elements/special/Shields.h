#pragma once

#include "simulation/elements/ElementList.h"
#include "simulation/elements/Kinds.h"

// Every level of shield is a still, heat-proof solid that counts its activity timer
// down in life, and that is destroyed outright above its own pressure.
inline void MakeShield(Element &e, float breakingPressure)
{
	e.Enabled = 1;
	MakeSolid(e);
	HoldStill(e, 1.0f);
	e.HeatConduct = 0;
	e.Hardness = 1;
	e.Properties = TYPE_SOLID | PROP_LIFE_DEC;
	e.HighPressure = breakingPressure;
	e.HighPressureTransition = PT_NONE;
}
