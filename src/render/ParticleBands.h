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
// The workers gather and work out the particles of runs of at least this many slots, at
// most maxRuns of them: enough runs to keep every worker busy.
inline constexpr int runSlots = 1 << 12;
inline constexpr int maxRuns = 64;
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

// A particle drawn in full, with a copy of its record taken as its run is gathered. Its
// appearance is worked out from the copy; what a mode links it to (soap film, orbit dots,
// portals, figures) is still read from the world, which nothing writes while the picture
// is drawn.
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

// One run of slots, gathered, worked out and sorted into bands by one worker.
struct Renderer::PassRun
{
	// Its drawn particles in slot order; a worked entry indexes `worked`.
	std::vector<particle_bands::PassEntry> drawn;
	std::vector<particle_bands::WorkedParticle> worked;
	// The worked particles that the game's thread finishes, in slot order.
	std::vector<int> finishedInTurn;
	// An element's answer would enter the graphics cache.
	bool wouldCache = false;
	// Its entries that reach each band, in slot order.
	std::array<std::vector<particle_bands::PassEntry>, particle_bands::bandCount> bands;
};

// Kept from frame to frame for its memory.
struct Renderer::SharedPass
{
	std::vector<PassRun> runs;
	// The runs of this frame's pass, the first of `runs`.
	int runsUsed = 0;
};
