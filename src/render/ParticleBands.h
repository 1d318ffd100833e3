#pragma once

#include "render/Appearance.h"

#include <array>
#include <cstdint>
#include <vector>

// What the particle pass keeps while it is shared out among the workers: ParticleBands.cpp.

namespace particle_bands
{
// Bands are short and runs of slots small, so that a world whose particles lie in a few
// rows, or in a few runs, still keeps every worker busy.
inline constexpr int bandRows = 2 * CELL;
inline constexpr int bandCount = (YRES + bandRows - 1) / bandRows;
inline constexpr int chunkSlots = 1 << 12;
// Below this many slots the sharing costs more than it saves.
inline constexpr int sharedFromSlots = 1 << 13;

// What one band has to draw, in slot order: a flat pixel stored as it is, or a particle
// worked out in full.
struct BandEntry
{
	static constexpr std::uint32_t worked = 1u << 31;
	// The pixel's index in the target, or `worked` with the particle's index in its run.
	std::uint32_t where;
	Pixel colour;
};

// A particle drawn in full, as its run found it.
struct WorkedParticle
{
	int slot;
	int type;
	int nx, ny;
	bool inTurn;
	Renderer::Appearance look;
	Renderer::Chances chances;
	// The rows it may draw into; a band outside them has nothing to draw of it.
	int top, bottom;
};

// What one run of slots found; kept from frame to frame for its memory. Runs are written
// by different workers at once, so none shares a cache line with the next.
struct alignas(64) PassChunk
{
	std::vector<WorkedParticle> worked;
	// Indices into worked of the particles that the pass's thread must finish.
	std::vector<int> finishInTurn;
	std::array<std::vector<BandEntry>, bandCount> bands;
	// An element's answer would enter the cache: the frame is drawn in turn.
	bool wouldCache;
};

} // namespace particle_bands

struct Renderer::SharedPass
{
	std::vector<particle_bands::PassChunk> chunks;
};
