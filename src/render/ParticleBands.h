#pragma once

#include "render/Appearance.h"
#include "simulation/Particle.h"

#include <array>
#include <atomic>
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
// With fewer particles to work out than this, and fewer drawn at all than sharedFromDrawn,
// the pass is drawn in turn: sharing would cost more than it saves. A frame whose bands
// are drawn beside the next step shares a world of flat pixels sooner, since its bands
// then cost the game's thread nothing.
inline constexpr int sharedFromWorked = 1 << 12;
inline constexpr int sharedFromDrawn = 1 << 19;
inline constexpr int sharedBesideStepFromDrawn = 1 << 16;

// One drawn particle in slot order: a flat pixel stored as it is, or a particle worked
// out in full.
struct PassEntry
{
	static constexpr std::uint32_t worked = 1u << 31;
	// The pixel's index in the target, or `worked` with the particle's index in the list.
	std::uint32_t where;
	Pixel colour;
};

// A particle drawn in full, as its run keeps it between the gather and the drawing: small,
// since a busy world holds hundreds of thousands of them. Its record is read from the
// world each time, which nothing writes while the picture is drawn.
struct WorkedParticle
{
	int slot;
	std::int16_t type, nx, ny;
	// Its element's graphics routine runs on the game's thread.
	bool inTurn;
	// The game's thread finishes it: its routine, or the random draws of its sparks and
	// flares.
	bool finishInTurn;
	// Its appearance once worked out, every channel clamped to 0..255, and the random
	// draws of its drawing, each below 20.
	int pixelMode;
	std::uint8_t cola, colr, colg, colb;
	std::uint8_t firea, firer, fireg, fireb;
	std::uint8_t spark, flare, longFlare;
	// How many rows above and below its own it may draw into.
	std::int16_t reach;

	void Keep(const Renderer::Appearance &look);
	void Keep(const Renderer::Chances &chances);
	Renderer::Appearance Look() const;
	Renderer::Chances Chances() const { return {spark, flare, longFlare}; }
	int Top() const { return ny - reach; }
	int Bottom() const { return ny + reach; }
};
} // namespace particle_bands

// One run of slots, gathered, worked out and sorted into bands by one worker. Runs lie
// side by side and are written by different workers at once, so each starts a cache line
// of its own.
struct alignas(64) Renderer::PassRun
{
	// A worked entry indexes `worked`.
	std::vector<particle_bands::WorkedParticle> worked;
	// The worked particles that the game's thread finishes, in slot order, and a copy of
	// each one's record as it was then: their crosses read it, and the picture may be
	// finished while the next step moves the particles on.
	std::vector<int> finishedInTurn;
	std::vector<Particle> records;
	// Its entries that reach each band, in slot order. Each entry is filed as it is
	// gathered, until the first one whose rows are known only once the game's thread has
	// finished it: that one and every later one wait in `unsorted`, in slot order, and are
	// filed behind the others once it is finished.
	std::array<std::vector<particle_bands::PassEntry>, particle_bands::bandCount> bands;
	std::vector<particle_bands::PassEntry> unsorted;
	// How many particles it draws.
	int drawnParticles = 0;
	// An element's answer would enter the graphics cache.
	bool wouldCache = false;
	// Some particle draws what it reads of the world beyond its own record: soap's links,
	// figures, orbit dots or portals' links.
	bool readsWorld = false;

	// The record kept of a worked particle that the game's thread finished.
	const Particle &KeptRecord(int worked) const;
};

// Kept from frame to frame for its memory.
struct Renderer::SharedPass
{
	std::vector<PassRun> runs;
	// The runs of this frame's pass, the first of `runs`, and the slots they share.
	int runsUsed = 0;
	int slots = 0;
	// Some run keeps particles to be filed once the game's thread is done.
	bool unsorted = false;
	// Some particle reads the world beyond its record as it is drawn, so the bands must be
	// drawn before the world changes.
	bool readsWorld = false;
	// The next run to be gathered: the workers and the game's thread, while it waits for
	// them, take runs in turn from here.
	std::atomic<int> nextRun{0};
	// Per element, found before the gather: whether its graphics routine runs on the game's
	// thread, and whether every particle of it without a decoration or a hot glow looks the
	// same this frame (its answer is cached and the colour mode reads no particle), and
	// then that look, worked out once.
	std::array<bool, PT_NUM> inTurn{};
	std::array<bool, PT_NUM> steady{};
	std::array<Renderer::Appearance, PT_NUM> steadyLooks{};
};
