#include "Benchmarks.h"

#include "Scenes.h"
#include "Timings.h"
#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "render/Renderer.h"
#include "render/SaveRenderer.h"
#include "save/GameSave.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The unit of the benchmark: one pass over every particle slot doing the least a frame could do to each.
// Machines differ, so every scene is reported as a multiple of it, timed in the same run.
void Sweep(std::vector<Particle> &parts)
{
	for (Particle &p : parts) {
		p.x += p.vx;
		p.life++;
	}
	benchmark::ClobberMemory();
}

constexpr int sweepPasses = 200;
double sweepSeconds = 0;

double MeasureSweep()
{
	std::vector<Particle> parts(NPART);
	Timings timings;
	for (int pass = 0; pass < sweepPasses; pass++)
		timings.Time([&] { Sweep(parts); });
	return timings.Median();
}

void BenchmarkSweep(benchmark::State &state)
{
	std::vector<Particle> parts(NPART);
	Timings timings;
	for (auto _ : state)
		state.SetIterationTime(timings.Time([&] { Sweep(parts); }));
	sweepSeconds = timings.Median();
	state.counters["median_ms"] = sweepSeconds * 1e3;
}

// A world is large and slow to touch the first time, so the scenes share one.
Simulation &SharedSimulation()
{
	static const std::unique_ptr<Simulation> sim = std::make_unique<Simulation>();
	return *sim;
}

// The game's surface and a renderer in the default modes, drawing the shared world, whose frame start shares its
// work out over the surface's helpers as the game's does.
struct Drawing
{
	Drawing() { SharedSimulation().workers = &canvas.Workers(); }

	Canvas canvas;
	Renderer renderer{&canvas, &SharedSimulation()};
};

Drawing &SharedDrawing()
{
	static const std::unique_ptr<Drawing> drawing = std::make_unique<Drawing>();
	return *drawing;
}

void BenchmarkScene(benchmark::State &state, const Scene &scene)
{
	Simulation &sim = SharedSimulation();
	Renderer &renderer = SharedDrawing().renderer;
	SettleScene(sim, renderer, scene);

	// The default modes draw no sparks or flares, so drawing takes no random draws and
	// leaves the world exactly as the step alone would.
	//
	// Under callgrind each timed frame's step and drawing are counted apart, in every thread, and written out as
	// dumps named "step SCENE" and "draw SCENE" (scripts/count-instructions.sh reads them); elsewhere the
	// requests do nothing. The step's count waits for the Newtonian gravity worker, whose field is the step's work
	// even though the next frame is the one to take it.
	Timings step, drawing;
	const std::string stepDump = std::string("step ") + scene.name, drawDump = std::string("draw ") + scene.name;
	for (auto _ : state) {
		CALLGRIND_ZERO_STATS;
		state.SetIterationTime(step.Time([&] { RunFrame(sim); }));
		if (RUNNING_ON_VALGRIND)
			sim.newtonianGravity->WaitForWorker();
		CALLGRIND_DUMP_STATS_AT(stepDump.c_str());
		drawing.Time([&] { DrawFrame(renderer); });
		CALLGRIND_DUMP_STATS_AT(drawDump.c_str());
	}

	if (sweepSeconds == 0)
		sweepSeconds = MeasureSweep();
	state.counters["step_ms"] = step.Median() * 1e3;
	state.counters["step_sweeps"] = step.Median() / sweepSeconds;
	state.counters["draw_ms"] = drawing.Median() * 1e3;
	state.counters["with_draw_sweeps"] = (step.Median() + drawing.Median()) / sweepSeconds;
	char hash[64];
	std::snprintf(hash, sizeof hash, "world %016" PRIx64 " picture %016" PRIx64, WorldHash(sim), PictureHash(renderer));
	state.SetLabel(hash);
}
// A small stamp of burning coal over water, as the game draws it on every nudge while it is
// placed: with fire, so with the warm-up passes.
std::unique_ptr<GameSave> SmallStamp()
{
	Simulation &sim = SharedSimulation();
	BuildScene(sim, Scene{"stamp", [](Simulation &) {}, 0});
	for (int y = 10; y < 30; y++)
		for (int x = 10; x < 70; x++)
			sim.CreateParticle(-1, x, y, y < 20 ? PT_COAL : PT_WATR, -1);
	sim.CreateParticle(-1, 40, 8, PT_FIRE, -1);
	return sim.SaveArea(0, 0, 79, 39, true);
}

constexpr int thumbnailRenders = 50;

void BenchmarkThumbnail(benchmark::State &state)
{
	const std::unique_ptr<GameSave> stamp = SmallStamp();
	SaveRenderer &thumbnails = SaveRenderer::Ref();
	thumbnails.RenderSave(stamp.get(), true, true);
	Timings timings;
	std::uint64_t hash = 1469598103934665603ull;
	for (auto _ : state) {
		std::unique_ptr<PixelImage> image;
		state.SetIterationTime(timings.Time([&] { image = thumbnails.RenderSave(stamp.get(), true, true); }));
		for (int k = 0; k < image->Width() * image->Height(); k++) {
			hash ^= image->Pixels()[k];
			hash *= 1099511628211ull;
		}
	}
	if (sweepSeconds == 0)
		sweepSeconds = MeasureSweep();
	state.counters["draw_ms"] = timings.Median() * 1e3;
	state.counters["draw_sweeps"] = timings.Median() / sweepSeconds;
	char label[64];
	std::snprintf(label, sizeof label, "pictures %016" PRIx64, hash);
	state.SetLabel(label);
}
} // namespace

// In a brief run, the most frames or passes any benchmark times.
constexpr int briefIterations = 3;

void RegisterBenchmarks(bool brief)
{
	const auto iterations = [brief](int full) { return brief ? std::min(full, briefIterations) : full; };
	benchmark::RegisterBenchmark("sweep", BenchmarkSweep)
	    ->UseManualTime()
	    ->Iterations(iterations(sweepPasses))
	    ->Unit(benchmark::kMillisecond);
	for (const Scene &scene : BenchmarkScenes()) {
		benchmark::RegisterBenchmark(scene.name, BenchmarkScene, scene)
		    ->UseManualTime()
		    ->Iterations(iterations(scene.timedFrames))
		    ->Unit(benchmark::kMillisecond);
	}
	benchmark::RegisterBenchmark("thumbnail_small_stamp", BenchmarkThumbnail)
	    ->UseManualTime()
	    ->Iterations(iterations(thumbnailRenders))
	    ->Unit(benchmark::kMillisecond);
}
