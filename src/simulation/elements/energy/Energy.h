#pragma once

#include "common/Random.h"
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

// A direction drawn at random, in whole degrees.
inline float RandomAngle()
{
	return float(Random() % 360) * 0.01745328f;
}
