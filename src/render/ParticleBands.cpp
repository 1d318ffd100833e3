#include "render/ParticleBands.h"
#include "common/WorkerPool.h"
#include "render/DrawnParticles.h"
#include "render/Rounding.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

// The particle pass on every core, drawing exactly what the pass in turn draws.
//
// Blending is order-dependent, so the picture is split into bands of rows and each band
// is drawn by one worker, which takes every particle that reaches its rows in slot order
// and draws only into those rows: every pixel then sees its particles in the order it
// always has. A band is a whole number of cells tall, so each fire-glow cell, which is
// fed in slot order too, lies in one band.
//
// First the workers work out the appearance of every particle, a run of slots each, and
// sort what each one draws into the bands it reaches. Then the pass's own thread takes,
// in slot order, what may not run anywhere else: the graphics routines that draw random
// numbers or read the cache, and the random draws of sparks and flares. Then each worker
// draws bands.
//
// A frame in which some element's answer would enter the graphics cache is drawn in
// turn instead, since every later particle of that element must then see the cache;
// so is a frame in which scripts draw elements, since scripts run on the game's thread
// and may draw into the picture themselves.

using namespace particle_bands;

namespace
{
// How far above and below its own row a particle in these modes draws, not counting
// the crosses of sparks and flares, whose reach depends on their random draws; lines and
// figures may reach every band.
constexpr int unbounded = WINDOWH;
int RowsReached(const Renderer::Appearance &look)
{
	if (look.Has(PSPEC_STICKMAN | EFFECT_LINES | EFFECT_DBGLINES))
		return unbounded;
	// Orbit dots lie at most 255 / 16 pixels away.
	if (look.Has(EFFECT_GRAVIN | EFFECT_GRAVOUT))
		return 16;
	if (look.Has(PMODE_GLOW))
		return 5;
	if (look.Has(PMODE_BLUR))
		return 3;
	if (look.Has(PMODE_BLOB))
		return 1;
	return 0;
}

constexpr int chanceModes = PMODE_SPARK | PMODE_FLARE | PMODE_LFLARE;

int BandOf(int y)
{
	return std::clamp(y / bandRows, 0, bandCount - 1);
}

// Gold's and exotic matter's routines draw random numbers; the pipes' read the graphics
// cache of what they carry. Each must run in turn.
bool RunsInTurn(ElementGraphicsFn graphics)
{
	static const std::array<ElementGraphicsFn, 3> inTurn = [] {
		const std::vector<Element> builtIn = BuildElementList();
		return std::array<ElementGraphicsFn, 3>{builtIn[PT_GOLD].Graphics, builtIn[PT_EXOT].Graphics,
		                                        builtIn[PT_PIPE].Graphics};
	}();
	return graphics && std::find(inTurn.begin(), inTurn.end(), graphics) != inTurn.end();
}
} // namespace

bool Renderer::DrawParticlesShared()
{
	const int slots = std::min(sim->lastActiveIndex + 1, NPART);
	if (!workers || workers->Threads() < 2 || slots < sharedFromSlots)
		return false;
	if (scriptElementGraphics && std::any_of(scriptGraphics, scriptGraphics + PT_NUM, [](bool hook) { return hook; }))
		return false;
	if (!sharedPass)
		sharedPass = std::make_unique<SharedPass>();
	std::vector<PassChunk> &chunks = sharedPass->chunks;
	const int chunkCount = (slots + chunkSlots - 1) / chunkSlots;
	if (int(chunks.size()) < chunkCount)
		chunks.resize(size_t(chunkCount));

	workers->ForEach(chunkCount, [&](int chunk) {
		WorkOutChunk(chunk, chunk * chunkSlots, std::min(slots, (chunk + 1) * chunkSlots));
	});
	for (int chunk = 0; chunk < chunkCount; chunk++)
		if (chunks[size_t(chunk)].wouldCache)
			return false;
	sharedPass->chunks.resize(size_t(chunkCount));
	TakeChancesInTurn();
	workers->ForEach(bandCount, [this](int band) { DrawBand(band); });
	return true;
}

void Renderer::WorkOutChunk(int chunkIndex, int first, int end)
{
	PassChunk &chunk = sharedPass->chunks[size_t(chunkIndex)];
	chunk.worked.clear();
	chunk.finishInTurn.clear();
	for (std::vector<BandEntry> &band : chunk.bands)
		band.clear();
	chunk.wouldCache = false;
	auto &bands = chunk.bands;
	ForEachDrawnParticle(
	    first, end,
	    [&bands](int nx, int ny, Pixel colour) {
		    bands[size_t(BandOf(ny))].push_back({std::uint32_t(nx + WINDOWW * ny), colour});
	    },
	    [this, &chunk](int i, const Particle &part, int t, int nx, int ny) {
		    if (chunk.wouldCache)
			    return;
		    WorkedParticle particle{i, t, nx, ny, RunsInTurn(sim->elements[t].Graphics), {}, {}, 0, 0};
		    if (!particle.inTurn && !WorkOutAppearance(i, part, t, nx, ny, false, particle.look)) {
			    chunk.wouldCache = true;
			    return;
		    }
		    // What the game's thread finishes may reach any band until then.
		    const Appearance &look = particle.look;
		    const bool finishInTurn = particle.inTurn || look.Has(chanceModes);
		    const int reach = finishInTurn ? unbounded : RowsReached(look);
		    particle.top = ny - reach, particle.bottom = ny + reach;
		    const auto index = std::uint32_t(chunk.worked.size());
		    if (finishInTurn)
			    chunk.finishInTurn.push_back(int(index));
		    chunk.worked.push_back(particle);
		    for (int band = BandOf(ny - reach); band <= BandOf(ny + reach); band++)
			    chunk.bands[size_t(band)].push_back({BandEntry::worked | index, 0});
	    });
}

void Renderer::TakeChancesInTurn()
{
	for (PassChunk &chunk : sharedPass->chunks)
		for (int index : chunk.finishInTurn) {
			WorkedParticle &particle = chunk.worked[size_t(index)];
			const Particle &part = sim->parts[particle.slot];
			if (particle.inTurn)
				WorkOutAppearance(particle.slot, part, particle.type, particle.nx, particle.ny, true, particle.look);
			particle.chances = DrawChances(part, particle.type, particle.look);
			const int reach =
			    std::max(RowsReached(particle.look), CrossRowsReached(part, particle.look, particle.chances));
			particle.top = particle.ny - reach, particle.bottom = particle.ny + reach;
		}
}

void Renderer::DrawBand(int band)
{
	// The last band also takes the rows below the world that glows and crosses reach.
	const int top = band * bandRows;
	const int bottom = band == bandCount - 1 ? WINDOWH : top + bandRows;
	Raster out = *this;
	out.SetClipRect(clip.Intersection({0, top, WINDOWW, bottom - top}));
	for (const PassChunk &chunk : sharedPass->chunks)
		for (const BandEntry &entry : chunk.bands[size_t(band)]) {
			if (!(entry.where & BandEntry::worked)) {
				target[entry.where] = entry.colour;
				continue;
			}
			const WorkedParticle &particle = chunk.worked[entry.where & ~BandEntry::worked];
			if (particle.bottom < top || particle.top >= bottom)
				continue;
			Appearance look = particle.look;
			const Particle &part = sim->parts[particle.slot];
			if (DrawParticle(out, particle.slot, part, particle.type, particle.nx, particle.ny, look,
			                 particle.chances) &&
			    BandOf(particle.ny) == band)
				AccumulateFire(particle.nx, particle.ny, look);
		}
}
