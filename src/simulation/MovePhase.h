#pragma once

// The movement phase of the particle loop: where a particle's velocity takes it this frame, and which of the
// movement branches carries it there. Every moving particle passes here every frame, so it is inline and folded
// into the loop (Step.cpp), as heat is; the branches themselves are in Movement.cpp, Liquids.cpp and
// Reflection.cpp.

#include "simulation/MovePlan.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <cmath>

namespace movement
{
// Fast particles are capped at this speed, so that a march never takes more than 5000 steps.
constexpr float speedLimit = 10000.0f;
// A march samples every second pixel of the path.
constexpr float marchStep = 2.0f;
// A detector wall below this charge is charged by what passes through it.
constexpr int detectorChargeable = 8;

// Whether a march along a fast particle's path stops at pixel (px, py).
inline bool MarchStopsAt(Simulation &sim, int t, int px, int py, bool startsInEhole)
{
	const int verdict = sim.EvaluateMove(t, px, py);
	if (verdict == 0)
		return true;
	const MapEntry entry = sim.pmap[py][px];
	// Occupants whose verdict depends on their state are met, not passed.
	if (verdict == 1 && sim.canMove[t][TypeOf(entry)] == 3)
		return true;
	if (t == PT_PHOT && entry)
		return true;

	const int cx = px / CELL, cy = py / CELL;
	const int wall = sim.wallMap[cy][cx];
	if (!wall)
		return false;
	if (wall == WL_ABSRB)
		return true;
	if (wall == WL_EHOLE)
		return sim.electricMap[cy][cx] ? startsInEhole : !startsInEhole;
	if (startsInEhole)
		return true;
	if (wall == WL_DTECT && sim.electricMap[cy][cx] < detectorChargeable)
		sim.ElectrifyWalls(cx, cy);
	return false;
}

// Slow particles look only at where they would land. Fast ones march along their path, two pixels at a time, so
// that they stop at the first obstacle rather than jump over it.
[[gnu::always_inline]] inline void FindDestination(Simulation &sim, int i, int t, int x, int y, MovePlan &plan)
{
	Particle &self = sim.parts[i];
	float m = std::max(std::fabs(self.vx), std::fabs(self.vy));
	if (m < marchStep) {
		plan.destX = self.x + self.vx;
		plan.destY = self.y + self.vy;
		plan.clearX = self.x;
		plan.clearY = self.y;
		plan.clearPixelX = x;
		plan.clearPixelY = y;
		return;
	}
	if (m > speedLimit) {
		self.vx *= speedLimit / m;
		self.vy *= speedLimit / m;
		m = speedLimit;
	}
	const float dx = marchStep * self.vx / m, dy = marchStep * self.vy / m;
	const bool loop = sim.edgeMode == EDGE_LOOP;
	const bool startsInEhole = InWorld(x, y) && InUnpoweredEhole(sim, x, y);
	float qx = self.x, qy = self.y;
	for (;;) {
		qx += dx;
		qy += dy;
		m -= marchStep;
		if (loop)
			WrapIntoLoop(qx, qy);
		if (m <= 0) {
			qx = self.x + self.vx;
			qy = self.y + self.vy;
			if (loop)
				WrapIntoLoop(qx, qy);
			break;
		}
		if (MarchStopsAt(sim, t, PixelOf(qx), PixelOf(qy), startsInEhole))
			break;
	}
	plan.destX = qx;
	plan.destY = qy;
	plan.clearX = qx - dx;
	plan.clearY = qy - dy;
	plan.clearPixelX = PixelOf(plan.clearX);
	plan.clearPixelY = PixelOf(plan.clearY);
}

} // namespace movement

[[gnu::always_inline]] inline void Simulation::MovePhase(int i, int t, int x, int y, float gx, float gy,
                                                         int surroundSpace, int nt)
{
	Particle &self = parts[i];
	if (self.vx == 0 && self.vy == 0)
		return;
	MovePlan plan;
	movement::FindDestination(*this, i, t, x, y, plan);
	plan.destPixelX = PixelOf(plan.destX);
	plan.destPixelY = PixelOf(plan.destY);
	plan.wasStagnant = self.flags & FLAG_STAGNANT;
	self.flags &= ~FLAG_STAGNANT;

	if (IsStickmanElement(t))
		MoveStickmanHead(*this, i, t, x, y);
	else if (elements[t].Properties & TYPE_ENERGY)
		MoveEnergyParticle(*this, i, t, x, y, plan);
	else if (elements[t].Falldown == 0)
		MoveSolid(*this, i, t, x, y, plan);
	else
		MoveFallingMatter(*this, i, t, x, y, gx, gy, surroundSpace, nt, plan);
}
