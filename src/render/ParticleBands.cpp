#include "render/ParticleBands.h"
#include "common/WorkerPool.h"
#include "render/DrawnParticles.h"
#include "render/Rounding.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

// The particle pass on every core, drawing exactly what the pass in turn draws.
//
// Blending is order-dependent, so the picture is split into bands of rows and each band
// is drawn by one worker, which takes every particle that reaches its rows in slot order
// and draws only into those rows: every pixel then sees its particles in the order it
// always has. A band is a whole number of cells tall, so each fire-glow cell, which is
// fed in slot order too, lies in one band.
//
// The slots are split into runs, and each worker takes whole runs, as does the game's
// thread once it would otherwise wait for them: it walks a run's slots in order, works
// out the appearance of each drawn particle that is not a flat cached pixel (or copies
// its element's look, worked out once a frame, where nothing of the particle changes it),
// and files every drawn particle at once into the bands it reaches. Then the game's
// thread takes, in slot order, what may run nowhere else: the graphics routines that draw
// random numbers or read the cache, and the random draws of sparks and flares. Only then
// are the rows such a particle reaches known, so from the first of them on a run keeps
// its particles aside in slot order and the workers file them after the game's thread is
// done. Then the workers draw bands, each band taking the runs in order, so that every
// pixel still sees its particles in slot order.
//
// A frame in which some element's answer would enter the graphics cache is drawn in
// turn instead, since every later particle of that element must then see the cache;
// so is a frame in which scripts draw elements, since scripts run on the game's thread
// and may draw into the picture themselves, and a world of few particles, which sharing
// would not speed up.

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

// Whether drawing the particle reads more of the world than its own record: figures,
// orbit dots, soap's links, and debug lines.
bool ReadsWorld(const Renderer::Appearance &look, int t)
{
	return look.Has(PSPEC_STICKMAN | EFFECT_GRAVIN | EFFECT_GRAVOUT | EFFECT_DBGLINES) ||
	       (look.Has(EFFECT_LINES) && t == PT_SOAP);
}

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

// The first slot of a run: the slots are split into runs of nearly equal length.
int SlotsBefore(int run, int slots, int runCount)
{
	return int(std::int64_t(slots) * run / runCount);
}
} // namespace

bool Renderer::StartSharedPass(bool besideStep)
{
	if (!PrepareSharedPass(besideStep))
		return false;
	GatherSharedPass();
	return FinishGather();
}

bool Renderer::PrepareSharedPass(bool besideStep)
{
	const int slots = std::min(sim->lastActiveIndex + 1, NPART);
	if (!workers || workers->Threads() < 2)
		return false;
	if (scriptElementGraphics && std::any_of(scriptGraphics, scriptGraphics + PT_NUM, [](bool hook) { return hook; }))
		return false;
	// A small world gains nothing from sharing; the last frame tells.
	const int fromDrawn = besideStep ? sharedBesideStepFromDrawn : sharedFromDrawn;
	if (lastWorkedParticles < sharedFromWorked && lastDrawnParticles < fromDrawn)
		return false;
	if (!sharedPass)
		sharedPass = std::make_unique<SharedPass>();
	std::vector<PassRun> &runs = sharedPass->runs;
	const int runCount = std::clamp((slots + runSlots - 1) / runSlots, 1, maxRuns);
	if (int(runs.size()) < runCount)
		runs.resize(size_t(runCount));
	sharedPass->runsUsed = runCount;
	sharedPass->slots = slots;
	// Set before any thread gathers: the game's thread may take runs as soon as the gather starts.
	sharedPass->nextRun.store(0, std::memory_order_relaxed);
	FindSteadyElements();
	return true;
}

// Each part of the job gathers the next run left, so that the game's thread, taking runs
// from the same count, shares the work rather than waiting for it.
void Renderer::GatherSharedPass()
{
	workers->ForEach(sharedPass->runsUsed, [this](int) { GatherNextRun(); });
}

void Renderer::FindSteadyElements()
{
	for (int t = 0; t < PT_NUM; t++) {
		const bool inTurn = RunsInTurn(sim->elements[t].Graphics);
		sharedPass->inTurn[size_t(t)] = inTurn;
		const bool steady = colourMode == COLOUR_DEFAULT && graphicsCache[t].valid && !inTurn;
		sharedPass->steady[size_t(t)] = steady;
		if (!steady)
			continue;
		// Under these modes the steps after the cache read nothing of a particle without a
		// decoration and below its glowing point, so one such particle stands for them all.
		Particle neutral{};
		neutral.type = t;
		neutral.temp = -std::numeric_limits<float>::infinity();
		WorkOutAppearance(0, neutral, t, 0, 0, false, sharedPass->steadyLooks[size_t(t)]);
	}
}

bool Renderer::GatherNextRun()
{
	const int runCount = sharedPass->runsUsed, slots = sharedPass->slots;
	const int run = sharedPass->nextRun.fetch_add(1, std::memory_order_relaxed);
	if (run >= runCount)
		return false;
	GatherRun(sharedPass->runs[size_t(run)], SlotsBefore(run, slots, runCount), SlotsBefore(run + 1, slots, runCount));
	return true;
}

bool Renderer::FinishGather()
{
	std::vector<PassRun> &runs = sharedPass->runs;
	const int runCount = sharedPass->runsUsed;
	lastDrawnParticles = lastWorkedParticles = 0;
	bool wouldCache = false;
	sharedPass->unsorted = sharedPass->readsWorld = false;
	for (int run = 0; run < runCount; run++) {
		const PassRun &passRun = runs[size_t(run)];
		lastDrawnParticles += passRun.drawnParticles;
		lastWorkedParticles += int(passRun.worked.size());
		wouldCache = wouldCache || passRun.wouldCache;
		sharedPass->unsorted = sharedPass->unsorted || !passRun.unsorted.empty();
	}
	if (wouldCache)
		return false;
	TakeChancesInTurn();
	for (int run = 0; run < runCount; run++)
		sharedPass->readsWorld = sharedPass->readsWorld || runs[size_t(run)].readsWorld;
	return true;
}

void Renderer::FinishSharedPass(const Raster &picture)
{
	std::vector<PassRun> &runs = sharedPass->runs;
	if (sharedPass->unsorted)
		workers->ForEach(sharedPass->runsUsed, [&runs](int run) { SortUnsorted(runs[size_t(run)]); });
	workers->ForEach(bandCount, [this, &picture](int band) { DrawBand(picture, band); });
}

void Renderer::GatherRun(PassRun &run, int first, int end)
{
	run.worked.clear();
	run.finishedInTurn.clear();
	run.records.clear();
	run.readsWorld = false;
	for (std::vector<PassEntry> &band : run.bands)
		band.clear();
	run.unsorted.clear();
	run.wouldCache = false;
	int plain = 0;
	ForEachDrawnParticle(
	    first, end,
	    [&run, &plain](int nx, int ny, Pixel colour) {
		    const PassEntry entry{std::uint32_t(nx + WINDOWW * ny), colour};
		    if (run.unsorted.empty())
			    run.bands[size_t(BandOf(ny))].push_back(entry);
		    else
			    run.unsorted.push_back(entry);
		    plain++;
	    },
	    [this, &run](int i, const Particle &part, int t, int nx, int ny) { GatherWorked(run, i, part, t, nx, ny); });
	run.drawnParticles = plain + int(run.worked.size());
}

void Renderer::GatherWorked(PassRun &run, int i, const Particle &part, int t, int nx, int ny)
{
	// Such a frame is drawn in turn, so the rest of the run is of no use.
	if (run.wouldCache)
		return;
	const PassEntry entry{PassEntry::worked | std::uint32_t(run.worked.size()), 0};
	WorkedParticle &particle = run.worked.emplace_back();
	particle.slot = i;
	particle.type = std::int16_t(t), particle.nx = std::int16_t(nx), particle.ny = std::int16_t(ny);
	particle.inTurn = sharedPass->inTurn[size_t(t)];
	particle.pixelMode = 0;
	particle.Keep(Chances{});
	Appearance look{};
	if (!particle.inTurn) {
		if (sharedPass->steady[size_t(t)] && LooksAsCached(part, t)) {
			look = sharedPass->steadyLooks[size_t(t)];
		} else if (!WorkOutAppearance(i, part, t, nx, ny, false, look)) {
			run.wouldCache = true;
			return;
		}
		particle.Keep(look);
		run.readsWorld = run.readsWorld || ReadsWorld(look, t);
	}
	particle.finishInTurn = particle.inTurn || look.Has(chanceModes);
	if (particle.finishInTurn) {
		run.finishedInTurn.push_back(int(run.worked.size()) - 1);
		run.unsorted.push_back(entry);
		return;
	}
	particle.reach = std::int16_t(RowsReached(look));
	if (!run.unsorted.empty()) {
		run.unsorted.push_back(entry);
		return;
	}
	for (int band = BandOf(particle.Top()); band <= BandOf(particle.Bottom()); band++)
		run.bands[size_t(band)].push_back(entry);
}

void Renderer::TakeChancesInTurn()
{
	for (int run = 0; run < sharedPass->runsUsed; run++) {
		PassRun &passRun = sharedPass->runs[size_t(run)];
		for (int index : passRun.finishedInTurn) {
			WorkedParticle &particle = passRun.worked[size_t(index)];
			const Particle &part = sim->parts[particle.slot];
			Appearance look = particle.Look();
			if (particle.inTurn) {
				WorkOutAppearance(particle.slot, part, particle.type, particle.nx, particle.ny, true, look);
				particle.Keep(look);
			}
			const Chances chances = DrawChances(part, particle.type, look);
			particle.Keep(chances);
			passRun.records.push_back(part);
			passRun.readsWorld = passRun.readsWorld || ReadsWorld(look, particle.type);
			particle.reach = std::int16_t(std::max(RowsReached(look), CrossRowsReached(part, look, chances)));
		}
	}
}

void Renderer::SortUnsorted(PassRun &run)
{
	for (const PassEntry &entry : run.unsorted) {
		if (!(entry.where & PassEntry::worked)) {
			run.bands[size_t(BandOf(int(entry.where / WINDOWW)))].push_back(entry);
			continue;
		}
		const WorkedParticle &particle = run.worked[entry.where & ~PassEntry::worked];
		for (int band = BandOf(particle.Top()); band <= BandOf(particle.Bottom()); band++)
			run.bands[size_t(band)].push_back(entry);
	}
}

void Renderer::DrawBand(const Raster &picture, int band)
{
	// The last band also takes the rows below the world that glows and crosses reach.
	const int top = band * bandRows;
	const int bottom = band == bandCount - 1 ? WINDOWH : top + bandRows;
	Raster out = picture;
	out.SetClipRect(picture.GetClipRect().Intersection({0, top, WINDOWW, bottom - top}));
	// The runs follow one another in slot order, and so do the entries of each.
	for (int run = 0; run < sharedPass->runsUsed; run++) {
		const PassRun &passRun = sharedPass->runs[size_t(run)];
		for (const PassEntry &entry : passRun.bands[size_t(band)]) {
			if (!(entry.where & PassEntry::worked)) {
				out.target[entry.where] = entry.colour;
				continue;
			}
			const int index = int(entry.where & ~PassEntry::worked);
			const WorkedParticle &particle = passRun.worked[size_t(index)];
			// Of the modes drawn from the run's records alone, only the crosses read the
			// particle; a pass with modes that read the world is drawn before it changes.
			const Particle &part = particle.finishInTurn ? passRun.KeptRecord(index) : sim->parts[particle.slot];
			Appearance look = particle.Look();
			if (DrawParticle(out, particle.slot, part, particle.type, particle.nx, particle.ny, look,
			                 particle.Chances()) &&
			    BandOf(particle.ny) == band)
				AccumulateFire(particle.nx, particle.ny, look);
		}
	}
}

const Particle &Renderer::PassRun::KeptRecord(int worked) const
{
	const auto kept = std::lower_bound(finishedInTurn.begin(), finishedInTurn.end(), worked);
	return records[size_t(kept - finishedInTurn.begin())];
}

void WorkedParticle::Keep(const Renderer::Appearance &look)
{
	pixelMode = look.pixelMode;
	cola = std::uint8_t(look.cola), colr = std::uint8_t(look.colr);
	colg = std::uint8_t(look.colg), colb = std::uint8_t(look.colb);
	firea = std::uint8_t(look.firea), firer = std::uint8_t(look.firer);
	fireg = std::uint8_t(look.fireg), fireb = std::uint8_t(look.fireb);
}

void WorkedParticle::Keep(const Renderer::Chances &chances)
{
	spark = std::uint8_t(chances.spark), flare = std::uint8_t(chances.flare);
	longFlare = std::uint8_t(chances.longFlare);
}

Renderer::Appearance WorkedParticle::Look() const
{
	// The decoration is applied by now, and drawing reads no more of it.
	return {pixelMode, cola, colr, colg, colb, firea, firer, fireg, fireb, 0, 0, 0, 0};
}
