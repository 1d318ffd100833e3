/*
 * Checks the leg points a stickman starts with. Two tests call Element_STKM::SetUpLegs on a record
 * of their own, with a dust particle serving as the head, since only its position matters to them;
 * the last places a real stickman and reads the player's record.
 */
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <cmath>
#include <limits>

// How a stickman's legs stand when it comes into being.

class StickmanLegsTest : public WorldTest
{
protected:
	// Each point takes four floats in legPoints, its x and y now followed by its x and y one step
	// before. Equal pairs mean that it has no speed.
	static void ExpectPoint(const StickmanRecord &record, int point, float x, float y)
	{
		EXPECT_EQ(record.legPoints[point], x) << "point " << point;
		EXPECT_EQ(record.legPoints[point + 1], y) << "point " << point;
		EXPECT_EQ(record.legPoints[point + 2], x) << "point " << point << " before";
		EXPECT_EQ(record.legPoints[point + 3], y) << "point " << point << " before";
	}
};

TEST_F(StickmanLegsTest, KneesAndFeetStandBelowTheRoundedHeadAtRest)
{
	// Positions round to the nearest whole pixel with halves going up: 100.5 becomes 101, while
	// 200.49 becomes 200.
	for (auto [px, py, x, y] : {std::tuple{100.4f, 200.6f, 100.0f, 201.0f}, {100.5f, 200.49f, 101.0f, 200.0f}}) {
		SetUp();
		const int head = Put(PT_DUST, 50, 50);
		ASSERT_GE(head, 0);
		Part(head).x = px;
		Part(head).y = py;
		StickmanRecord record{};
		// Every field starts with a value other than its default, so a field that was reset can be
		// told from one left alone.
		record.element = PT_WATR;
		record.spawned = 1;
		record.hasRocketBoots = 1;
		record.spawnMarker = 42;
		record.command = STICKMAN_LEFT | STICKMAN_SHOOT;
		record.previousCommand = STICKMAN_RIGHT;
		record.framesSinceShot = 77;
		for (float &a : record.legAccelerations)
			a = 3.0f;

		Element_STKM::SetUpLegs(*sim, record, head);

		ExpectPoint(record, KNEE_1, x - 1, y + 6);
		ExpectPoint(record, FOOT_1, x - 3, y + 12);
		ExpectPoint(record, KNEE_2, x + 1, y + 6);
		ExpectPoint(record, FOOT_2, x + 3, y + 12);
		for (float a : record.legAccelerations)
			EXPECT_EQ(a, 0.0f);
		EXPECT_EQ(record.command, 0);
		EXPECT_EQ(record.previousCommand, 0);
		EXPECT_EQ(record.framesSinceShot, 0u);
		// What the caller decides stays as it was.
		EXPECT_EQ(record.element, PT_WATR);
		EXPECT_EQ(record.spawned, 1);
		EXPECT_EQ(record.hasRocketBoots, 1);
		EXPECT_EQ(record.spawnMarker, 42);
	}
}

TEST_F(StickmanLegsTest, AHeadWithNoPositionStillGetsLegsThatAreNumbers)
{
	const int head = Put(PT_DUST, 50, 50);
	ASSERT_GE(head, 0);
	// Neither value can be rounded to a pixel, and a NaN in a leg point would spread through every
	// later sum.
	Part(head).x = std::numeric_limits<float>::quiet_NaN();
	Part(head).y = std::numeric_limits<float>::infinity();
	StickmanRecord record{};
	Element_STKM::SetUpLegs(*sim, record, head);
	for (float coordinate : record.legPoints)
		EXPECT_TRUE(std::isfinite(coordinate));
}

TEST_F(StickmanLegsTest, ANewStickmanStandsOnItsLegs)
{
	ASSERT_GE(Put(PT_STKM, 300, 400), 0);
	ExpectPoint(sim->player, KNEE_1, 299, 406);
	ExpectPoint(sim->player, FOOT_1, 297, 412);
	ExpectPoint(sim->player, KNEE_2, 301, 406);
	ExpectPoint(sim->player, FOOT_2, 303, 412);
}
