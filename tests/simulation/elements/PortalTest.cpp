/*
 * Follows particles through portals: an entrance takes a neighbour out of the world into
 * portalBuffer, and an exit on the same channel puts it back. The buffer is indexed by channel,
 * side and place, and the channel follows from the portal's temperature in steps of 100 degrees.
 * Stick figures also own a record outside the particle, in sim->player or sim->fighters, which
 * must stay claimed while they wait. The tests update one portal at a time, or step whole frames
 * where the spawn point has to get its turn.
 */
#include "simulation/WorldFixture.h"
#include "simulation/elements/electronics/Channel.h"
#include "simulation/elements/stickmen/STKM.h"

class PortalTest : public WorldTest
{
protected:
	void Update(int slot)
	{
		// Calling the element's update directly runs no frame, so nothing moves except through the
		// portal under test.
		const Particle &part = Part(slot);
		sim->elements[part.type].Update(*sim, slot, PixelOf(part.x), PixelOf(part.y), 0, 0, sim->parts, sim->pmap);
	}
};

TEST(PortalChannel, FollowsTheTemperature)
{
	// Channel 1 starts at 73.15 K: 295.15 gives (295.15 - 73.15) / 100 + 1 = 3.22, cut to 3.
	// Results stay within 0 to 100, and NAN, which no comparison can place, gives 0.
	for (auto [temp, channel] : {std::pair{295.15f, 3},
	                             {0.0f, 0},
	                             {73.15f, 1},
	                             {9973.15f, 100},
	                             {9999.0f, 100},
	                             {-1e30f, 0},
	                             {1e30f, 100},
	                             {NAN, 0}})
		EXPECT_EQ(TemperatureChannel(temp), channel) << temp;
}

TEST_F(PortalTest, DeliversOnItsOwnChannelOnTheSideThatKeepsTheCourse)
{
	sim->gravityMode = GRAVITY_OFF;
	const int in = Put(PT_PRTI, 200, 200);
	const int out = Put(PT_PRTO, 300, 200);
	const int elsewhere = Put(PT_PRTO, 400, 200);
	Part(elsewhere).temp = 573.15f; // channel 6
	const int sand = Put(PT_SAND, 201, 200);
	Part(sand).temp = 350.0f;

	Update(in);
	EXPECT_EQ(TypeAt(sand), 0);
	EXPECT_EQ(Part(in).tmp, 3);
	EXPECT_EQ(sim->portalBuffer[3][3][0].type, PT_SAND) << "entered from the right";

	for (int frame = 0; frame < 50 && sim->portalBuffer[3][3][0].type; frame++) {
		// The portal on channel 6 goes first in each round, so it would get the sand before the
		// right exit if channels were mixed up.
		Update(elsewhere);
		Update(out);
	}
	EXPECT_EQ(sim->portalBuffer[3][3][0].type, 0);
	// Leaving on the left: the sides 0, 6 and 7 face the side it came in by.
	int left = 0;
	for (int y = 199; y <= 201; y++)
		left += TypeOn(299, y) == PT_SAND;
	EXPECT_EQ(left, 1);
	// Together with the count on the left this shows that no grain came out on another side or at
	// the other exit.
	EXPECT_EQ(Count(PT_SAND), 1);
	for (int y = 199; y <= 201; y++) {
		if (TypeOn(299, y) == PT_SAND) {
			// The sand's own 350 K went through the buffer with it; it did not take on the
			// temperature of the portals.
			EXPECT_FLOAT_EQ(Part(SlotOf(sim->pmap[y][299])).temp, 350.0f);
		}
	}
}

TEST_F(PortalTest, IdlesWithNothingAroundAndAnimatesWhenOpen)
{
	const int in = Put(PT_PRTI, 200, 200);
	for (auto [dx, dy] : Neighbours<1>)
		Put(PT_DMND, 200 + dx, 200 + dy);
	Part(in).life = 5;
	Update(in);
	EXPECT_EQ(Part(in).life, 0);
	EXPECT_EQ(Part(in).ctype, 0);

	// One open pixel among the eight is enough to wake the portal.
	sim->KillParticle(SlotOf(sim->pmap[200][201]));
	Update(in);
	EXPECT_NE(Part(in).life, 0);
}

TEST_F(PortalTest, FighterComesOutWithItsOwnRecordAndABadRecordIsLeftAlone)
{
	const int out = Put(PT_PRTO, 300, 200);
	for (auto [record, keeps] : {std::pair{7, true}, {150, false}}) {
		Particle &stored = sim->portalBuffer[3][4][0];
		stored = Particle{};
		stored.type = PT_FIGH;
		stored.tmp = record;
		stored.life = 60;
		if (keeps) {
			// A waiting fighter still holds its record, so the flag and the count are set as they
			// would be on entry. Its exit must then leave the count alone, while record 150 makes
			// the exit claim a new one and adds 1.
			sim->fighters[record].spawned = 1; // waiting in the portal
			sim->fighters[record].element = PT_WATR;
			sim->fighterCount++;
		}
		const int countBefore = sim->fighterCount;
		for (int frame = 0; frame < 50 && sim->portalBuffer[3][4][0].type; frame++)
			Update(out);
		ASSERT_EQ(sim->portalBuffer[3][4][0].type, 0);
		int fighter = -1;
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (TypeAt(i) == PT_FIGH && Part(i).life == 60)
				fighter = i;
		ASSERT_GE(fighter, 0);
		EXPECT_EQ(Part(fighter).tmp == record, keeps);
		ASSERT_TRUE(Part(fighter).tmp >= 0 && Part(fighter).tmp < MAX_FIGHTERS);
		EXPECT_TRUE(sim->fighters[Part(fighter).tmp].spawned);
		EXPECT_EQ(sim->fighterCount, countBefore + (keeps ? 0 : 1));
		if (keeps) {
			EXPECT_EQ(sim->fighters[record].element, PT_WATR) << "it carries what it carried";
			// legPoints holds x and y in turn, so FOOT_1 + 1 is the height of the first foot.
			EXPECT_FLOAT_EQ(sim->fighters[record].legPoints[FOOT_1 + 1], Part(fighter).y + 12.0f);
		}
		// Removed so that the search for life 60 in the next round cannot find this fighter.
		sim->KillParticle(fighter);
	}
}

TEST_F(PortalTest, APlayerWalksThroughAPortalAndIsNotRespawnedMeanwhile)
{
	sim->gravityMode = GRAVITY_OFF;
	const int in = Put(PT_PRTI, 202, 200);
	const int head = Put(PT_STKM, 200, 200);
	ASSERT_GE(head, 0);
	// Without a spawn point, the later check that the player is not brought back would prove
	// nothing.
	ASSERT_GE(sim->player.spawnMarker, 0);
	// An unusual life marks this figure, so a freshly made player could not pass for it at the
	// exit.
	Part(head).life = 70;
	sim->player.element = PT_WATR;

	Step();
	ASSERT_EQ(Count(PT_STKM), 0);
	EXPECT_EQ(sim->portalBuffer[Part(in).tmp][1][0].type, PT_STKM);
	EXPECT_TRUE(sim->player.spawned) << "waiting in the portal";
	EXPECT_LT(Put(PT_STKM, 500, 500), 0) << "no second first player meanwhile";
	Step(3);
	EXPECT_EQ(Count(PT_STKM), 0) << "the spawn point does not bring it back";

	Put(PT_PRTO, 400, 200);
	Step(2);
	ASSERT_EQ(Count(PT_STKM), 1);
	int out = -1;
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (TypeAt(i) == PT_STKM)
			out = i;
	EXPECT_LE(std::abs(PixelOf(Part(out).x) - 400), 3);
	EXPECT_EQ(Part(out).life, 70) << "the same figure, not a new one";
	EXPECT_EQ(sim->player.element, PT_WATR);
	EXPECT_NEAR(sim->player.legPoints[FOOT_1], Part(out).x - 3.0f, 3.0f) << "legs set up where it came out";
}
