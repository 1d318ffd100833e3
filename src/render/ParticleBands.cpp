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
// The game's thread first gathers the drawn particles in slot order, copying the record
// of each one that is not a flat cached pixel, so that the workers never read the world:
// the next step writes every record, and records that other cores hold cost it dearly.
// The workers then work out those particles' appearances, a run each. Then the game's
// thread takes, in slot order, what may run nowhere else: the graphics routines that
// draw random numbers or read the cache, and the random draws of sparks and flares; and
// it sorts the particles into the bands they reach. Then each worker draws bands.
//
// A frame in which some element's answer would enter the graphics cache is drawn in
// turn instead, since every later particle of that element must then see the cache;
// so is a frame in which scripts draw elements, since scripts run on the game's thread
// and may draw into the picture themselves, and a world of few particles that are not
// flat pixels, which sharing would not speed up.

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
	if (!workers || workers->Threads() < 2)
		return false;
	if (scriptElementGraphics && std::any_of(scriptGraphics, scriptGraphics + PT_NUM, [](bool hook) { return hook; }))
		return false;
	// A world of flat pixels gains nothing from sharing; the last frame tells.
	if (lastWorkedParticles < sharedFromWorked)
		return false;
	if (!sharedPass)
		sharedPass = std::make_unique<SharedPass>();
	GatherParticles(slots);
	const int worked = int(sharedPass->worked.size());
	lastWorkedParticles = worked;
	const int runs = (worked + runLength - 1) / runLength;
	sharedPass->wouldCache.assign(size_t(runs), 0);
	workers->ForEach(
	    runs, [this, worked](int run) { WorkOutRun(run, run * runLength, std::min(worked, (run + 1) * runLength)); });
	if (std::any_of(sharedPass->wouldCache.begin(), sharedPass->wouldCache.end(), [](char flag) { return flag; }))
		return false;
	TakeChancesInTurn();
	SortIntoBands();
	workers->ForEach(bandCount, [this](int band) { DrawBand(band); });
	return true;
}

void Renderer::GatherParticles(int slots)
{
	std::vector<PassEntry> &drawn = sharedPass->drawn;
	std::vector<WorkedParticle> &worked = sharedPass->worked;
	drawn.clear();
	worked.clear();
	ForEachDrawnParticle(
	    0, slots,
	    [&drawn](int nx, int ny, Pixel colour) {
		    drawn.push_back({std::uint32_t(nx + WINDOWW * ny), colour});
	    },
	    [&](int i, const Particle &part, int t, int nx, int ny) {
		    drawn.push_back({PassEntry::worked | std::uint32_t(worked.size()), 0});
		    worked.push_back({part, i, t, nx, ny, RunsInTurn(sim->elements[t].Graphics), false, {}, {}, 0, 0});
	    });
}

void Renderer::WorkOutRun(int run, int first, int end)
{
	for (int k = first; k < end; k++) {
		WorkedParticle &particle = sharedPass->worked[size_t(k)];
		if (!particle.inTurn && !WorkOutAppearance(particle.slot, particle.part, particle.type, particle.nx,
		                                           particle.ny, false, particle.look)) {
			sharedPass->wouldCache[size_t(run)] = 1;
			return;
		}
		particle.finishInTurn = particle.inTurn || particle.look.Has(chanceModes);
		if (!particle.finishInTurn) {
			const int reach = RowsReached(particle.look);
			particle.top = particle.ny - reach, particle.bottom = particle.ny + reach;
		}
	}
}

void Renderer::TakeChancesInTurn()
{
	for (WorkedParticle &particle : sharedPass->worked) {
		if (!particle.finishInTurn)
			continue;
		const Particle &part = particle.part;
		if (particle.inTurn)
			WorkOutAppearance(particle.slot, part, particle.type, particle.nx, particle.ny, true, particle.look);
		particle.chances = DrawChances(part, particle.type, particle.look);
		const int reach = std::max(RowsReached(particle.look), CrossRowsReached(part, particle.look, particle.chances));
		particle.top = particle.ny - reach, particle.bottom = particle.ny + reach;
	}
}

void Renderer::SortIntoBands()
{
	auto &bands = sharedPass->bands;
	for (std::vector<PassEntry> &band : bands)
		band.clear();
	for (const PassEntry &entry : sharedPass->drawn) {
		if (!(entry.where & PassEntry::worked)) {
			bands[size_t(BandOf(int(entry.where / WINDOWW)))].push_back(entry);
			continue;
		}
		const WorkedParticle &particle = sharedPass->worked[entry.where & ~PassEntry::worked];
		for (int band = BandOf(particle.top); band <= BandOf(particle.bottom); band++)
			bands[size_t(band)].push_back(entry);
	}
}

void Renderer::DrawBand(int band)
{
	// The last band also takes the rows below the world that glows and crosses reach.
	const int top = band * bandRows;
	const int bottom = band == bandCount - 1 ? WINDOWH : top + bandRows;
	Raster out = *this;
	out.SetClipRect(clip.Intersection({0, top, WINDOWW, bottom - top}));
	for (const PassEntry &entry : sharedPass->bands[size_t(band)]) {
		if (!(entry.where & PassEntry::worked)) {
			target[entry.where] = entry.colour;
			continue;
		}
		const WorkedParticle &particle = sharedPass->worked[entry.where & ~PassEntry::worked];
		Appearance look = particle.look;
		if (DrawParticle(out, particle.slot, particle.part, particle.type, particle.nx, particle.ny, look,
		                 particle.chances) &&
		    BandOf(particle.ny) == band)
			AccumulateFire(particle.nx, particle.ny, look);
	}
}
