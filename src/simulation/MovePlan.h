#pragma once

#include "simulation/Simulation.h"

#include <cmath>

// What the movement phase works out for one particle before it moves: where its velocity takes it, and the
// last point on the way there that was not found blocked. The branches for liquids and for energy particles
// live in files of their own and share it.
struct MovePlan
{
	float destX, destY; // where the velocity would take the particle
	int destPixelX, destPixelY;
	float clearX, clearY; // the last point on the way not found blocked
	// The pixel of the clear point after a march; without one, the pixel the loop found the particle on.
	int clearPixelX, clearPixelY;
	// The particle was blocked in its last move, for light to read. Falling matter leaves it unset.
	bool wasStagnant;
	// Filled in only for the flow of a held-up liquid: the side it tries first (1 or -1), and how many pixels it
	// spreads to.
	int side, reach;
};

// Particles are updated only inside this margin; in loop mode positions wrap around the area inside it.
constexpr int innerLeft = UPDATE_MARGIN, innerRight = XRES - UPDATE_MARGIN - 1;
constexpr int innerTop = UPDATE_MARGIN, innerBottom = YRES - UPDATE_MARGIN - 1;

inline bool InUpdatedArea(int x, int y)
{
	return x >= innerLeft && x <= innerRight && y >= innerTop && y <= innerBottom;
}

// The loop area starts half a pixel before the first inner pixel and is `length` pixels long.
inline float WrapCoordinate(float v, float length)
{
	const float fromStart = v - (UPDATE_MARGIN - 0.5f);
	float wrapped = std::fmod(fromStart, length) + (UPDATE_MARGIN - 0.5f);
	if (fromStart < 0)
		wrapped += length;
	return wrapped;
}

constexpr float loopWidth = innerRight - innerLeft + 1;
constexpr float loopHeight = innerBottom - innerTop + 1;

// In loop mode a position whose pixel leaves the inner area comes back on the other side. True when it did.
inline bool WrapIntoLoop(float &x, float &y)
{
	bool wrapped = false;
	const int px = PixelOf(x), py = PixelOf(y);
	if (px < innerLeft || px > innerRight) {
		x = WrapCoordinate(x, loopWidth);
		wrapped = true;
	}
	if (py < innerTop || py > innerBottom) {
		y = WrapCoordinate(y, loopHeight);
		wrapped = true;
	}
	return wrapped;
}

// A stickman's head goes where its velocity takes it: Movement.cpp.
void MoveStickmanHead(Simulation &sim, int i, int t, int x, int y);
// A solid that hits something bounces off it: Movement.cpp.
void MoveSolid(Simulation &sim, int i, int t, int x, int y, const MovePlan &plan);
// How a held-up liquid that could not slide goes on: it stays where it is, as nearly every drop of a pool does each
// frame; falling straight down under plain gravity, it flows sideways along the row it lands on; otherwise it
// spreads across gravity or stays at its clear point.
enum class LiquidFlow
{
	stays,
	sideways,
	acrossGravity,
};
// Which of those a held-up liquid takes: Liquids.cpp. The plan gives its side and reach. A call of its own that calls
// nothing further, so that a drop that stays saves few registers.
LiquidFlow HowLiquidFlows(const Simulation &sim, int t, int x, int y, const Particle &self, const MovePlan &plan);
// The flow sideways along the row, then down the first gap it reaches: Liquids.cpp.
void FlowSideways(Simulation &sim, int i, int t, int x, int y, const MovePlan &plan);
// The spread across gravity of a liquid moving with it; one moving across it stays at its clear point: Liquids.cpp.
void SpreadAcrossGravityOrStay(Simulation &sim, int i, int t, int x, int y, float gx, float gy, const MovePlan &plan);
// Light bends and bounces: Reflection.cpp.
void MoveEnergyParticle(Simulation &sim, int i, int t, int x, int y, MovePlan &plan);

// An unpowered e-hole holds what enters it: a particle inside may only travel within such cells.
inline bool InUnpoweredEhole(const Simulation &sim, int x, int y)
{
	const int cx = x / CELL, cy = y / CELL;
	return sim.wallMap[cy][cx] == WL_EHOLE && !sim.electricMap[cy][cx];
}
