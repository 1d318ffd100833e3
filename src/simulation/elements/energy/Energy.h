#pragma once

#include "simulation/elements/Kinds.h"

// Energy particles live in the photon map, fly straight without losing speed and
// bounce off what stops them; a weight of -1 lets them pass everything movable.
inline void MakeEnergyParticle(Element &e)
{
	ShowInMenu(e, SC_NUCLEAR);
	e.Properties = TYPE_ENERGY;
	e.Weight = -1;
	e.Collision = -0.99f;
}
