#pragma once

#include "simulation/elements/Element.h"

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
