#include "Benchmarks.h"

#include "Scenes.h"
#include "Timings.h"
#include "simulation/Simulation.h"

#include <benchmark/benchmark.h>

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

void BenchmarkScene(benchmark::State &state, const Scene &scene)
{
	Simulation &sim = SharedSimulation();
	BuildScene(sim, scene);
	for (int frame = 0; frame < SettlingFrames; frame++)
		RunFrame(sim);

	Timings step;
	for (auto _ : state)
		state.SetIterationTime(step.Time([&] { RunFrame(sim); }));

	if (sweepSeconds == 0)
		sweepSeconds = MeasureSweep();
	state.counters["step_ms"] = step.Median() * 1e3;
	state.counters["step_sweeps"] = step.Median() / sweepSeconds;
	char hash[32];
	std::snprintf(hash, sizeof hash, "world %016" PRIx64, WorldHash(sim));
	state.SetLabel(hash);
}
} // namespace

void RegisterBenchmarks()
{
	benchmark::RegisterBenchmark("sweep", BenchmarkSweep)
	    ->UseManualTime()
	    ->Iterations(sweepPasses)
	    ->Unit(benchmark::kMillisecond);
	for (const Scene &scene : BenchmarkScenes()) {
		benchmark::RegisterBenchmark(scene.name, BenchmarkScene, scene)
		    ->UseManualTime()
		    ->Iterations(scene.timedFrames)
		    ->Unit(benchmark::kMillisecond);
	}
}
