#pragma once

#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/Element.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/energy/Energy.h"

#include <cmath>

// The heavy radioactive grains (uranium, plutonium, polonium) drop faster than sand and
// barely bounce.
inline void MoveLikeHeavyIsotope(Element &e)
{
	e.Advection = 0.4f;
	e.AirDrag = 0.01f;
	e.AirLoss = 0.99f;
	e.Loss = 0.95f;
	e.Collision = 0.0f;
	e.Gravity = 0.4f;
}

// Isotope-Z, liquid or solid, decays into a photon under negative pressure: chance 1 in
// 200 a frame, then (-4 x pressure) in 1000.
inline int DecayIntoPhoton(Simulation &sim, int i, int x, int y)
{
	if (!OneIn(200))
		return 0;
	const int k = SaturateToInt(-4.0f * sim.pressure[y / CELL][x / CELL]);
	if (Random() % 1000 < k) {
		sim.CreateParticle(i, x, y, PT_PHOT);
		const float speed = float(Random() % 228 + 128) / 127.0f;
		const float angle = RandomAngle();
		sim.parts[i].vx = std::cos(angle) * speed;
		sim.parts[i].vy = std::sin(angle) * speed;
	}
	return 0;
}
