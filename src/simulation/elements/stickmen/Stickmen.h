#pragma once

#include "simulation/elements/ElementList.h"
#include "simulation/elements/Kinds.h"

// The three walking figures share one body: warm-blooded (36.6 C), pushed around by the
// air but never by falling, never painted into another element, and set alight by heat.
inline void MakeStickman(Element &e)
{
	ShowInMenu(e, SC_SPECIAL);
	e.Advection = 0.5f;
	e.AirLoss = 0.2f;
	e.Loss = 1.0f;
	e.Weight = 50;
	e.Temperature = 309.75f;
	e.HeatConduct = 0;
	e.Hardness = 0;
	e.Properties = PROP_NOCTYPEDRAW;
	e.HighTemperature = 620.0f;
	e.HighTemperatureTransition = PT_FIRE;
}

// A spawn point is only a marker: it never moves, conducts no heat and has no menu
// button (placing a stickman makes one).
inline void MakeSpawnPoint(Element &e)
{
	e.Enabled = 1;
	e.MenuSection = SC_SOLIDS;
	MakeSolid(e);
	HoldStill(e, 1.0f);
	e.HeatConduct = 0;
	e.Hardness = 1;
}

// A leg point truncated to a pixel, as the legs are tested against the world; NaN lands
// far outside it.
inline int TruncatedPixel(float v)
{
	return v == v ? SaturateToInt(v) : INT_MIN;
}
