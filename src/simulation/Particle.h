#pragma once

#include "simulation/Properties.h"

#include <vector>

// Particle flags.
// The particle was blocked in its last move.
constexpr unsigned int FLAG_STAGNANT = 0x1;
// The particle (a photon) skips its movement once.
constexpr unsigned int FLAG_SKIPMOVE = 0x2;
// Visit mark of the liquid-levelling search; each search flips it.
constexpr unsigned int FLAG_WATEREQUAL = 0x4;
// A moving sponge keeps its velocity.
constexpr unsigned int FLAG_MOVABLE = 0x8;
// The same bit on photons: the photon carries a decoration colour.
constexpr unsigned int FLAG_PHOTDECO = 0x8;

// One particle slot. Plain data in a fixed order of 56 bytes: saves, snapshots and the
// property tool address its fields by offset. Any field may hold any value.
struct Particle
{
	int type;     // element id; 0 is a free slot
	int life;     // element's counter; in a free slot, the next free slot or -1
	int ctype;    // element's second value: a stored element, a wavelength set, a Life variant
	float x, y;   // position in pixels
	float vx, vy; // velocity in pixels per frame
	float temp;   // kelvin
	float pavg0, pavg1;
	unsigned int flags;
	int tmp, tmp2;
	unsigned int dcolour; // decoration 0xAARRGGBB, 0 for none

	static std::vector<PropertyDescriptor> GetPropertyList();
};

static_assert(sizeof(Particle) == 56);
