#pragma once

#include "simulation/GraphicsContext.h"
#include "simulation/Simulation.h"

#include <climits>
#include <limits>

// Saves, scripts and the property tool may write any value into any particle field. These
// are the values the element tests spoil particles with, and the drawing pass they run
// afterwards, so that the sanitizer build catches any overflow, bad cast, division by zero
// or stray read an element's rules make of them.

struct HostileValue
{
	int integer; // life, ctype, tmp, tmp2
	float real;  // temp, pavg0, pavg1, vx, vy
	unsigned int colour;
};

inline constexpr HostileValue hostileValues[] = {
    {INT_MIN, -1e30f, 0x80000000u},
    {-1, -1.0f, 0x01020304u},
    {-7, -300.0f, 0x01020304u},
    {INT_MAX, 1e30f, 0xFFFFFFFFu},
    {1 << 30, std::numeric_limits<float>::quiet_NaN(), 0xFF000000u},
    {0, std::numeric_limits<float>::infinity(), 0},
    {7, -std::numeric_limits<float>::infinity(), 0x12345678u},
    {300, 9999.0f, 0x00FFFFFFu},
};

// Every field but the type and the position takes the hostile value.
inline void Spoil(Particle &part, const HostileValue &h)
{
	part.life = h.integer;
	part.ctype = h.integer;
	part.tmp = h.integer;
	part.tmp2 = h.integer;
	part.temp = h.real;
	part.pavg0 = h.real;
	part.pavg1 = h.real;
	part.vx = h.real;
	part.vy = h.real;
	part.dcolour = h.colour;
}

// Runs the graphics routine of every live particle, as the renderer would.
inline void DrawEveryParticle(Simulation &sim, GraphicsContext &gfx)
{
	gfx.sim = &sim;
	for (int i = 0; i <= sim.lastActiveIndex; i++) {
		const Particle &part = sim.parts[i];
		if (!IsElementId(part.type) || !sim.elements[part.type].Graphics)
			continue;
		int mode = 0, a = 255, r = 10, g = 20, b = 30, fa = 0, fr = 0, fg = 0, fb = 0;
		sim.elements[part.type].Graphics(gfx, part, 50, 50, mode, a, r, g, b, fa, fr, fg, fb);
	}
}
