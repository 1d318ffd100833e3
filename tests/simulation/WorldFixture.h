#pragma once

#include "common/Random.h"
#include "simulation/Air.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <span>

// One world shared by every test of a binary: a Simulation is about 130 MB and slow to
// touch for the first time. Each test starts from an empty world with the default modes,
// the built-in element and move tables and a fixed random seed.
class WorldTest : public ::testing::Test
{
protected:
	static inline std::unique_ptr<Simulation> world;
	// The tables as construction made them, put back before every test.
	static inline std::unique_ptr<std::array<Element, PT_NUM>> builtElements;
	static inline std::unique_ptr<std::int8_t[]> builtMoves;

	Simulation *sim = nullptr;

	static void SetUpTestSuite()
	{
		if (world)
			return;
		world = std::make_unique<Simulation>();
		builtElements = std::make_unique<std::array<Element, PT_NUM>>(world->elements);
		builtMoves = std::make_unique<std::int8_t[]>(PT_NUM * PT_NUM);
		std::memcpy(builtMoves.get(), world->canMove, sizeof(world->canMove));
	}

	void SetUp() override { ResetWorld(); }

	// An empty world with the default modes and tables, and the fixed seed.
	void ResetWorld()
	{
		sim = world.get();
		sim->newtonianGravity->StopWorker();
		sim->elements = *builtElements;
		std::memcpy(sim->canMove, builtMoves.get(), sizeof(sim->canMove));
		sim->moveTableOutOfDate = false;
		sim->edgeMode = EDGE_VOID;
		sim->gravityMode = GRAVITY_VERTICAL;
		sim->legacyHeat = 0;
		sim->ambientHeatEnabled = 0;
		sim->waterEqualisation = 0;
		sim->paused = 0;
		sim->framerender = 0;
		sim->tintNewParticles = 0;
		sim->replaceFlags = 0;
		sim->replaceType = 0;
		sim->lifeStepInterval = 1;
		sim->lifeStepCounter = 0;
		for (int &mode : sim->scriptUpdateModes)
			mode = SCRIPT_UPDATE_NONE;
		sim->scriptElementUpdate = nullptr;
		sim->airField->airMode = 0;
		sim->Clear();
		SeedRandom(1);
	}

	// An empty world whose air does not move: pressure and velocity set by a test stay
	// as they are through the frames.
	void ResetWithFrozenAir()
	{
		ResetWorld();
		sim->airField->airMode = 4;
	}

	// A particle on an empty pixel, placed as the game places it; its slot, or -1.
	int Put(int type, int x, int y, int value = -1) { return sim->CreateParticle(PLACE_PLAIN, x, y, type, value); }

	Particle &Part(int slot) { return sim->parts[slot]; }
	int TypeAt(int slot) const { return sim->parts[slot].type; }
	// The type on a pixel of the particle map, 0 when empty.
	int TypeOn(int x, int y) const { return TypeOf(sim->pmap[y][x]); }
	float &PressureAt(int x, int y) { return sim->pressure[y / CELL][x / CELL]; }

	// Whole frames, as the game runs them.
	void Step(int frames = 1)
	{
		for (int frame = 0; frame < frames; frame++) {
			sim->newtonianGravity->WaitForWorker();
			sim->BeginFrame();
			if (!sim->paused || sim->framerender) {
				sim->StepParticles(0, NPART);
				sim->EndFrame();
			}
		}
	}

	// Live particles of a type, from the particle array.
	int Count(int type) const
	{
		int n = 0;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			n += sim->parts[i].type == type;
		return n;
	}
};

// A fingerprint of the state a player could see or a later frame could read: the live
// slots, the maps, walls and air. Two runs with the same seed and edits give the same.
inline std::uint64_t WorldHash(const Simulation &sim)
{
	std::uint64_t hash = 1469598103934665603ull;
	auto mix = [&hash](const void *data, std::size_t size) {
		for (auto byte : std::span(static_cast<const unsigned char *>(data), size)) {
			hash ^= byte;
			hash *= 1099511628211ull;
		}
	};
	mix(sim.parts, sizeof(Particle) * (sim.lastActiveIndex + 1));
	mix(sim.pmap, sizeof(sim.pmap));
	mix(sim.photons, sizeof(sim.photons));
	mix(sim.wallMap, sizeof(sim.wallMap));
	mix(sim.electricMap, sizeof(sim.electricMap));
	mix(sim.pressure, sizeof(float) * XCELLS * YCELLS);
	mix(sim.velocityX, sizeof(float) * XCELLS * YCELLS);
	mix(sim.velocityY, sizeof(float) * XCELLS * YCELLS);
	mix(sim.ambientHeat, sizeof(float) * XCELLS * YCELLS);
	return hash;
}
