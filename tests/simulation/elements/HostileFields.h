#pragma once

#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <array>
#include <cfloat>
#include <climits>
#include <limits>

// Saves, scripts and the property tool may write any value into any particle field. These
// are the values the element tests spoil particles with, and the drawing pass they run
// afterwards, so that the sanitizer build catches any overflow, bad cast, division by zero
// or stray read an element's rules make of them.

// Which fields of the particles around the one under test a row spoils.
enum class SpoiledNeighbours
{
	Every,       // all of them, as for the particle itself
	ElementLinks // only ctype and tmp, where rules keep element ids and slots
};

struct HostileValue
{
	int life, ctype, tmp, tmp2;
	float temp, pavg, vx, vy; // pavg fills both pavg0 and pavg1
	unsigned int dcolour;
	SpoiledNeighbours neighbours = SpoiledNeighbours::Every;
};

namespace hostile
{
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// One integer in every integer field, one float in every float field.
constexpr HostileValue Alike(int integer, float real, unsigned int colour)
{
	return {integer, integer, integer, integer, real, real, real, real, colour};
}

// Fields that differ from each other, the particle flying one way at `speed`.
constexpr HostileValue Apart(int life, int ctype, int tmp, int tmp2, float temp, float speed, unsigned int colour)
{
	return {life, ctype, tmp, tmp2, temp, temp, speed, -speed, colour};
}

// A wild temperature and velocity with wild integers, beside neighbours whose own fields
// are sound but for the ids and slots they hold.
constexpr HostileValue AmongSound(int integer, float temp)
{
	return {integer, integer, integer, integer, temp, 0.0f, temp, -temp, 0, SpoiledNeighbours::ElementLinks};
}
} // namespace hostile

namespace hostile
{
constexpr HostileValue single[] = {
    Alike(INT_MIN, -1e30f, 0x80000000u),
    Alike(-1, -1.0f, 0x01020304u),
    Alike(-7, -300.0f, 0x01020304u),
    Alike(-7, -1e4f, 0xFFFFFFF9u),
    Alike(INT_MAX, 1e30f, 0xFFFFFFFFu),
    Alike(INT_MIN, -FLT_MAX, 0x80000000u),
    Alike(INT_MAX, FLT_MAX, 0x7FFFFFFFu),
    Alike(0x7FFFFF00, 1e30f, 0x7FFFFF00u),
    Alike(1 << 30, NaN, 0xFF000000u),
    Alike(1 << 30, NaN, 0x40000000u),
    Alike(1 << 30, Infinity, 0x40000000u),
    Alike(0, Infinity, 0),
    Alike(7, -Infinity, 0x12345678u),
    Alike(300, 9999.0f, 0x00FFFFFFu),
    Apart(INT_MIN, INT_MIN, INT_MIN, INT_MIN, -Infinity, -Infinity, 0xFFFFFFFFu),
    Apart(INT_MAX, INT_MAX, INT_MAX, INT_MAX, Infinity, Infinity, 0x80FFFFFFu),
    Apart(-1, -1, -1, -1, NaN, NaN, 0x01000000u),
    Apart(1, 0x7FFFFFFF, 2, 1 << 30, 1e30f, 1e30f, 0xFF000001u),
    Apart(0, 5, 3, 2, -1e30f, -5.0f, 0),
    Apart(2, PT_NBLE, 0x7FFF7FFF, -0x7FFF8000, 9999.0f, 3e9f, 0xFFFFFFFFu),
};

// Every wild temperature with every wild integer, among sound neighbours.
constexpr float amongSoundTemps[] = {NaN, -1.0f, 1e30f, -1e30f};
constexpr int amongSoundIntegers[] = {-1, 0x7FFFFFFF, INT_MIN, 255, 1 << 20};

constexpr auto AllRows()
{
	std::array<HostileValue, std::size(single) + std::size(amongSoundTemps) * std::size(amongSoundIntegers)> rows{};
	std::size_t n = 0;
	for (const HostileValue &row : single)
		rows[n++] = row;
	for (float temp : amongSoundTemps)
		for (int integer : amongSoundIntegers)
			rows[n++] = AmongSound(integer, temp);
	return rows;
}
} // namespace hostile

inline constexpr auto hostileValues = hostile::AllRows();

// The particle under test takes every hostile field.
inline void Spoil(Particle &part, const HostileValue &h)
{
	part.life = h.life;
	part.ctype = h.ctype;
	part.tmp = h.tmp;
	part.tmp2 = h.tmp2;
	part.temp = h.temp;
	part.pavg0 = h.pavg;
	part.pavg1 = h.pavg;
	part.vx = h.vx;
	part.vy = h.vy;
	part.dcolour = h.dcolour;
}

// A particle around it takes the fields the row spoils for neighbours.
inline void SpoilNeighbour(Particle &part, const HostileValue &h)
{
	if (h.neighbours == SpoiledNeighbours::Every) {
		Spoil(part, h);
		return;
	}
	part.ctype = h.ctype;
	part.tmp = h.tmp;
}

// Where the scene of the k-th hostile row is built: rows of scenes 40 pixels apart, far
// enough from the edges and from each other that no scene reaches another.
inline void ScenePlace(int k, int &x, int &y)
{
	constexpr int spacing = 40, perRow = 36;
	x = 100 + (k % perRow) * spacing;
	y = 100 + (k / perRow) * spacing;
}

// Runs the graphics routine of every live particle, as the renderer would: from a flat
// pixel in the element's colour, at the particle's own pixel.
inline void DrawEveryParticle(Simulation &sim, GraphicsContext &gfx)
{
	gfx.sim = &sim;
	for (int i = 0; i <= sim.lastActiveIndex; i++) {
		const Particle &part = sim.parts[i];
		if (!IsElementId(part.type) || !sim.elements[part.type].Graphics)
			continue;
		const unsigned int colour = sim.elements[part.type].Colour;
		int mode = PMODE_FLAT, a = 255, r = int(colour >> 16) & 0xFF, g = int(colour >> 8) & 0xFF,
		    b = int(colour) & 0xFF;
		int fa = 0, fr = 0, fg = 0, fb = 0;
		sim.elements[part.type].Graphics(gfx, part, PixelOf(part.x), PixelOf(part.y), mode, a, r, g, b, fa, fr, fg, fb);
	}
}
