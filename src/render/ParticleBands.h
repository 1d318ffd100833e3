#pragma once

#include "render/Appearance.h"
#include "simulation/Particle.h"

#include <array>
#include <cstdint>
#include <vector>

// What the particle pass keeps while it is shared out among the workers: ParticleBands.cpp.

namespace particle_bands
{
// Bands are short, so that a world whose particles lie in a few rows still keeps every
// worker busy.
inline constexpr int bandRows = 2 * CELL;
inline constexpr int bandCount = (YRES + bandRows - 1) / bandRows;
// The workers work out particles' appearances in runs of this many.
inline constexpr int runLength = 1 << 10;
// With fewer particles to work out than this the pass is drawn in turn: sharing would
// cost more than it saves.
inline constexpr int sharedFromWorked = 1 << 12;

// One drawn particle in slot order: a flat pixel stored as it is, or a particle worked
// out in full.
struct PassEntry
{
	static constexpr std::uint32_t worked = 1u << 31;
	// The pixel's index in the target, or `worked` with the particle's index in the list.
	std::uint32_t where;
	Pixel colour;
};

// A particle drawn in full. Its record is copied on the game's thread, so that the
// workers never read the world, whose records the next step writes.
struct WorkedParticle
{
	Particle part;
	int slot;
	int type;
	int nx, ny;
	// Its element's graphics routine runs on the game's thread.
	bool inTurn;
	// The game's thread finishes it: its routine, or the random draws of its sparks and
	// flares.
	bool finishInTurn;
	Renderer::Appearance look;
	Renderer::Chances chances;
	// The rows it may draw into.
	int top, bottom;
};
} // namespace particle_bands

// Kept from frame to frame for its memory.
struct Renderer::SharedPass
{
	std::vector<particle_bands::PassEntry> drawn;
	std::vector<particle_bands::WorkedParticle> worked;
	// Per run of worked particles: an element's answer would enter the graphics cache.
	std::vector<char> wouldCache;
	std::array<std::vector<particle_bands::PassEntry>, particle_bands::bandCount> bands;
};
