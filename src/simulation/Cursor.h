#pragma once

#include "simulation/Particle.h"

#include <cstdint>

class Simulation;

// Everything at one pixel, as the game screen shows it under the mouse and hands it to
// the scripts.
struct CursorSample
{
	Particle particle; // all zero when the pixel is empty
	int slot;          // 0 when empty
	int x, y;
	float pressure, ambientHeat, velocityX, velocityY;
	int wall;
	// Filled only while Newtonian gravity runs.
	float gravityMagnitude, gravityX, gravityY;
	int particleCount;
	bool inside; // the pixel lies in the world
};

// An energy particle on the pixel wins over the particle beneath it.
CursorSample SampleAt(const Simulation &sim, int x, int y);
