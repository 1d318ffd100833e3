#pragma once

#include "simulation/elements/Element.h"

// Snow and freeze powder drift down slowly, wander a little and cool the air they pass.
inline void MoveLikeSnow(Element &e)
{
	e.Advection = 0.7f;
	e.AirDrag = 0.01f;
	e.AirLoss = 0.96f;
	e.Loss = 0.90f;
	e.Collision = -0.1f;
	e.Gravity = 0.05f;
	e.Diffusion = 0.01f;
	e.HotAir = -0.00005f;
}
