/*
 * Checks what clearing a world resets and what it keeps, and that two worlds can run side by side.
 * For the latter, a fixed scene is seeded, built, stepped for thirty frames and reduced to a hash,
 * so that whole runs compare as one number.
 */
#include "simulation/Signs.h"

#include "simulation/WorldFixture.h"
#include <thread>

TEST_F(WorldTest, AClearedWorldHasEverySlotFree)
{
	Put(PT_DUST, 10, 10);
	sim->signs.push_back(Sign("hello", 5, 5, 0));
	sim->Clear();
	// Free slots are chained through life: slot 0 names 1, and so on up to the last slot, whose -1
	// ends the chain.
	EXPECT_EQ(sim->freeHead, 0);
	EXPECT_EQ(sim->lastActiveIndex, 0);
	EXPECT_EQ(sim->parts[0].life, 1);
	EXPECT_EQ(sim->parts[NPART - 2].life, NPART - 1);
	EXPECT_EQ(sim->parts[NPART - 1].life, -1);
	EXPECT_EQ(sim->parts[0].type, 0);
	EXPECT_EQ(sim->elementCount[PT_DUST], 0);
	EXPECT_TRUE(sim->signs.empty());
	EXPECT_EQ(sim->player.spawnMarker, -1);
	EXPECT_EQ(sim->portalDirX[3], 1);
	EXPECT_EQ(sim->portalDirY[3], 0);
}

TEST_F(WorldTest, ClearingWallsInTheBorderOnlyInTheSolidEdgeMode)
{
	sim->edgeMode = EDGE_SOLID;
	sim->Clear();
	int walls = 0;
	for (int cy = 0; cy < YCELLS; cy++)
		for (int cx = 0; cx < XCELLS; cx++) {
			const bool border = cx == 0 || cy == 0 || cx == XCELLS - 1 || cy == YCELLS - 1;
			EXPECT_EQ(sim->wallMap[cy][cx], border ? WL_WALL : WL_ERASE) << cx << "," << cy;
			walls += sim->wallMap[cy][cx] != 0;
		}
	// The top and bottom rows already hold the corners, so each side column adds only YCELLS - 2.
	EXPECT_EQ(walls, 2 * XCELLS + 2 * (YCELLS - 2));

	// Clear does not keep an edge mode of 5 but falls back to void mode, and so lays no border.
	sim->edgeMode = 5;
	sim->Clear();
	EXPECT_EQ(sim->edgeMode, EDGE_VOID);
	EXPECT_EQ(sim->wallMap[0][0], WL_ERASE);
}

TEST_F(WorldTest, ClearingKeepsTheModesAndTheFrameCount)
{
	Step(3);
	const int frames = sim->frameCount;
	sim->gravityMode = GRAVITY_RADIAL;
	sim->lifeStepInterval = 4;
	sim->Clear();
	EXPECT_EQ(sim->frameCount, frames);
	EXPECT_EQ(sim->gravityMode, GRAVITY_RADIAL);
	EXPECT_EQ(sim->lifeStepInterval, 4);
}

namespace
{
// A small scene of falling, flowing, melting and living things.
std::uint64_t RunScene(Simulation &world)
{
	// Seeded inside the scene so that each run, on whichever thread, starts from the same draws;
	// the hashes are comparable only then.
	SeedRandom(7);
	for (int x = 300; x < 500; x++)
		world.PaintWallCell(x, 400, WL_WALL);
	for (int x = 350; x < 450; x += 2) {
		world.CreateParticle(PLACE_PLAIN, x, 200, PT_SAND);
		world.CreateParticle(PLACE_PLAIN, x + 1, 210, PT_WATR);
		world.CreateParticle(PLACE_PLAIN, x, 220, PT_LAVA);
	}
	for (int x = 600; x < 610; x++)
		world.CreateParticle(PLACE_PLAIN, x, 300, PT_LIFE, 0);
	world.CreateParticle(PLACE_PLAIN, 700, 300, PT_LOVE);
	for (int frame = 0; frame < 30; frame++) {
		world.BeginFrame();
		world.StepParticles(0, NPART);
		world.EndFrame();
	}
	return WorldHash(world);
}
} // namespace

TEST_F(WorldTest, TwoWorldsOnTwoThreadsShareNothing)
{
	// The save thumbnails run a second world on their own thread while the game runs.
	const std::uint64_t alone = RunScene(*sim);
	ResetWorld();
	std::uint64_t onThread = 0;
	std::thread thumbnails([&onThread] {
		auto second = std::make_unique<Simulation>();
		onThread = RunScene(*second);
	});
	// Run between the thread's start and its join so that the two worlds can overlap. onThread may
	// be read only after the join.
	const std::uint64_t here = RunScene(*sim);
	thumbnails.join();
	EXPECT_EQ(here, alone);
	EXPECT_EQ(onThread, alone);
}
