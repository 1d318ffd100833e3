#pragma once

#include "simulation/Simulation.h"

// What the movement phase works out for one particle before it moves: where its velocity takes it, and the
// last point on the way there that was not found blocked. The branches for liquids and for energy particles
// live in files of their own and share it.
struct MovePlan
{
	float destX, destY; // where the velocity would take the particle
	int destPixelX, destPixelY;
	float clearX, clearY; // the last point on the way not found blocked
	int clearPixelX, clearPixelY;
	bool wasStagnant; // the particle was blocked in its last move
};

// Liquids flow, powders slide: Liquids.cpp.
void MoveFallingMatter(Simulation &sim, int i, int t, int x, int y, float gx, float gy, int surroundSpace, int nt,
                       const MovePlan &plan);
// Light bends and bounces: Reflection.cpp.
void MoveEnergyParticle(Simulation &sim, int i, int t, int x, int y, MovePlan &plan);

// Stays at the last point that was free, or, when that is where it is, marks the particle as stuck.
void FallBackToClearPoint(Simulation &sim, int i, int x, int y, const MovePlan &plan);

// An unpowered e-hole holds what enters it: a particle inside may only travel within such cells.
inline bool InUnpoweredEhole(const Simulation &sim, int x, int y)
{
	const int cx = x / CELL, cy = y / CELL;
	return sim.wallMap[cy][cx] == WL_EHOLE && !sim.electricMap[cy][cx];
}
