#pragma once

#include "simulation/elements/Element.h"

// Powders that sit together in the menu: enabled, shown, falling as granular matter.
inline void MakePowder(Element &e)
{
	e.Enabled = 1;
	e.MenuVisible = 1;
	e.MenuSection = SC_POWDERS;
	e.Falldown = 1;
	e.Properties = TYPE_PART;
	e.Temperature = R_TEMP + 273.15f;
}

// How the light dusts (dust, sawdust, yeast) ride the air and fall.
inline void MoveLikeLightDust(Element &e)
{
	e.Advection = 0.7f;
	e.AirDrag = 0.02f;
	e.AirLoss = 0.96f;
	e.Loss = 0.80f;
	e.Collision = 0.0f;
	e.Gravity = 0.1f;
}
