/*
 * Checks how a player's spawn marker is made, kept single and used. Placing a stickman also
 * creates a marker particle, whose slot the player's record keeps in spawnMarker. Killing the
 * marker sets that field to -1 and allows a new one, while killing the stickman lets the next step
 * bring him back near it.
 */
#include "simulation/WorldFixture.h"

#include <tuple>

// The two spawn points: where each player's stickman comes back after dying.

class SpawnPointTest : public WorldTest
{
protected:
	void SetUp() override { ResetWithFrozenAir(); }
};

TEST_F(SpawnPointTest, PlacingAPlayerMarksHisSpawnPointThere)
{
	for (auto [player, spawn, record] :
	     {std::tuple{PT_STKM, PT_SPAWN, &sim->player}, std::tuple{PT_STKM2, PT_SPAWN2, &sim->player2}}) {
		ResetWithFrozenAir();
		ASSERT_GE(Put(player, 300, 300), 0);
		const int marker = record->spawnMarker;
		ASSERT_GE(marker, 0) << player;
		EXPECT_EQ(TypeAt(marker), spawn);
		// Man and marker share this pixel, and the map shows the marker.
		EXPECT_EQ(TypeOn(300, 300), spawn);
	}
}

TEST_F(SpawnPointTest, ThereIsOnlyOneOfEachAndErasingItFreesThePlace)
{
	for (int spawn : {PT_SPAWN, PT_SPAWN2}) {
		ResetWithFrozenAir();
		ASSERT_GE(Put(spawn == PT_SPAWN ? PT_STKM : PT_STKM2, 300, 300), 0);
		StickmanRecord &record = spawn == PT_SPAWN ? sim->player : sim->player2;
		const int marker = record.spawnMarker;
		// The pixel tried is an empty one far from the marker, so a taken place cannot be the
		// reason for the refusal.
		EXPECT_EQ(Put(spawn, 100, 100), -1) << "a second one while the first exists";
		EXPECT_EQ(sim->CreateParticle(PLACE_BRUSH, 110, 100, spawn), -1);

		sim->KillParticle(marker);
		EXPECT_EQ(record.spawnMarker, -1);
		EXPECT_GE(Put(spawn, 100, 100), 0) << "the count is back to 0";
	}
}

TEST_F(SpawnPointTest, ADeadPlayerComesBackAtHisSpawnPoint)
{
	const int man = Put(PT_STKM, 300, 300);
	const int marker = sim->player.spawnMarker;
	ASSERT_GE(marker, 0);
	sim->KillParticle(man);
	EXPECT_FALSE(sim->player.spawned);
	Step();
	EXPECT_TRUE(sim->player.spawned);
	EXPECT_EQ(Count(PT_STKM), 1);
	int comeBack = -1;
	// He may return in another slot than the one he died in, so he is found by type; the count of
	// 1 makes the match unique.
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (TypeAt(i) == PT_STKM)
			comeBack = i;
	ASSERT_GE(comeBack, 0);
	EXPECT_NEAR(Part(comeBack).x, 300.0f, 3.0f);
	EXPECT_EQ(TypeAt(marker), PT_SPAWN) << "the point stays where it was";
}

TEST_F(SpawnPointTest, ASpawnPointNeitherMovesNorTakesHeat)
{
	sim->gravityMode = GRAVITY_VERTICAL;
	const int spawn = Put(PT_SPAWN, 300, 300);
	Put(PT_LAVA, 301, 300);
	Part(Put(PT_LAVA, 299, 300)).temp = 2000.0f;
	// Pressure and wind push at the marker's own cell while lava heats it from both sides.
	PressureAt(300, 300) = 20.0f;
	sim->velocityX[300 / CELL][300 / CELL] = 5.0f;
	Step(20);
	EXPECT_EQ(TypeAt(spawn), PT_SPAWN);
	EXPECT_EQ(TypeOn(300, 300), PT_SPAWN);
	EXPECT_FLOAT_EQ(Part(spawn).temp, 295.15f);
}
