/*
 * Checks how stickmen walk, carry elements, fight and move their joints. Players and fighters
 * share the same kind of record: commands go in through its command field, and the carried element
 * and leg points are read back from it. Some tests run whole steps of the world, while others call
 * a single update directly so that its exact result can be seen.
 */
#include "simulation/WorldFixture.h"
#include "simulation/elements/stickmen/STKM.h"

#include <limits>

class StickmanTest : public WorldTest
{
protected:
	static constexpr int FloorY = 412;

	// A stickman standing on a diamond floor: his feet start 12 pixels below his head.
	int Stand(int type, int x)
	{
		// The floor runs from x 200 to 699 and is four pixels thick, wide enough for the walks
		// below.
		for (int fx = 200; fx < 700; fx++)
			for (int fy = FloorY; fy < FloorY + 4; fy++)
				Put(PT_DMND, fx, fy);
		return Put(type, x, FloorY - 12);
	}
};

TEST_F(StickmanTest, WalksWhereHeIsSteered)
{
	const int man = Stand(PT_STKM, 400);
	ASSERT_GE(man, 0);
	// He settles on his legs first, so that the start is measured at rest.
	Step(20);
	const float start = Part(man).x;

	sim->player.command = STICKMAN_RIGHT;
	Step(100);
	ASSERT_EQ(TypeAt(man), PT_STKM);
	const float right = Part(man).x;
	EXPECT_GT(right, start + 10.0f);

	sim->player.command = STICKMAN_LEFT;
	Step(100);
	ASSERT_EQ(TypeAt(man), PT_STKM);
	EXPECT_LT(Part(man).x, right - 10.0f);
	EXPECT_EQ(Part(man).life, 100) << "walking does not hurt";
	EXPECT_LT(Part(man).y, float(FloorY)) << "he stays on the floor";
}

TEST_F(StickmanTest, PicksUpWhatHeTouchesAndDropsItWhenHeDies)
{
	const int man = Stand(PT_STKM, 400);
	Step(5);
	const int x = PixelOf(Part(man).x), y = PixelOf(Part(man).y);
	const int water = Put(PT_WATR, x + 2, y);
	ASSERT_GE(water, 0);
	Element_STKM::UpdateStickman(sim->player, *sim, man, x, y, 0, 0, sim->parts, sim->pmap);
	EXPECT_EQ(sim->player.element, PT_WATR);
	EXPECT_EQ(Part(man).ctype, PT_WATR);

	// The touched water is removed first, so the count below sees only what he drops.
	sim->KillParticle(water);
	Part(man).life = 0;
	// With no life left the update kills him and returns 1 to say that the particle is gone.
	EXPECT_EQ(Element_STKM::UpdateStickman(sim->player, *sim, man, x, y, 0, 0, sim->parts, sim->pmap), 1);
	EXPECT_EQ(TypeAt(man), 0);
	EXPECT_FALSE(sim->player.spawned);
	// 25 pixels less the inner 3 x 3 leave 16.
	EXPECT_EQ(Count(PT_WATR), 16) << "the border of the 5 x 5 square round his head";
}

TEST_F(StickmanTest, ChoosesOnlyWhatHeCanCarry)
{
	StickmanRecord &record = sim->player;
	for (auto [id, boots, becomes] : {std::tuple{PT_WATR, 0, PT_WATR},
	                                  {PT_DMND, 0, PT_DUST},
	                                  {PT_TESC, 0, PT_LIGH},
	                                  {PT_PLSM, 1, PT_DUST},
	                                  {PT_NUM, 0, PT_NUM},
	                                  {-5, 0, PT_DUST},
	                                  {9999, 0, PT_DUST}}) {
		// Dust is set again before each choice, so a result of PT_DUST means that the id was
		// refused and the old element kept.
		record.element = PT_DUST;
		record.hasRocketBoots = std::uint8_t(boots);
		Element_STKM::ChooseElement(*sim, record, id);
		EXPECT_EQ(record.element, becomes) << "id " << id;
	}
}

TEST_F(StickmanTest, FighterWithoutPlayersStandsStillAndWithABadRecordGoes)
{
	const int fighter = Stand(PT_FIGH, 400);
	ASSERT_GE(fighter, 0);
	// A fighter's tmp is the index of its record in sim->fighters.
	StickmanRecord &record = sim->fighters[Part(fighter).tmp];
	record.command = STICKMAN_RIGHT;
	Step();
	// With no player to hunt, the fighter's update overwrites the steering given from outside.
	EXPECT_EQ(record.command, 0);
	EXPECT_EQ(Part(fighter).tmp2, 0);

	// This index names no record, so the fighter must go without freeing one; the count therefore
	// stays as it was.
	Part(fighter).tmp = 100;
	const int before = sim->fighterCount;
	Step();
	EXPECT_EQ(TypeAt(fighter), 0);
	EXPECT_EQ(sim->fighterCount, before) << "no record was given back";
}

TEST_F(StickmanTest, FighterHuntsAPlayerAndShootsOnlyWhatHarms)
{
	Stand(PT_STKM, 300);
	const int fighter = Put(PT_FIGH, 600, FloorY - 12);
	Step(3);
	StickmanRecord &record = sim->fighters[Part(fighter).tmp];
	EXPECT_EQ(Part(fighter).tmp2, 1);
	EXPECT_TRUE(record.command & STICKMAN_LEFT) << "towards the player";

	for (auto [element, shoots] : {std::pair{PT_DUST, false}, {PT_NEUT, true}, {PT_LNTG, true}, {PT_NUM, false}}) {
		record.element = element;
		record.command = 0;
		Part(fighter).ctype = 0;
		// Floats 2 and 3 are the previous position of the player's first knee, which puts the
		// fighter 5 pixels to its right, close enough to shoot.
		Part(fighter).x = sim->player.legPoints[2] + 5.0f;
		Part(fighter).y = sim->player.legPoints[3];
		const int x = PixelOf(Part(fighter).x), y = PixelOf(Part(fighter).y);
		sim->elements[PT_FIGH].Update(*sim, fighter, x, y, 0, 0, sim->parts, sim->pmap);
		// The command was cleared before the update, so a shoot bit found here is the fighter's
		// own choice.
		EXPECT_EQ(bool(record.previousCommand & STICKMAN_SHOOT), shoots) << "element " << element;
	}
}

// The knees pull the head with the weight 36 / (d + 36) - 0.5, d being the squared
// distance from knee to head in double precision; rounded to float first, the weight and
// so the head's speed come out a hair apart, and the figure's fall drifts from there.
TEST_F(StickmanTest, TheKneesPullTheHeadByTheirSquaredDistanceInDoublePrecision)
{
	// Without gravity, the legs alone give the head its speed.
	sim->gravityMode = GRAVITY_OFF;
	const int man = Put(PT_STKM, 400, 300);
	ASSERT_GE(man, 0);
	const float px = Part(man).x, py = Part(man).y;
	StickmanRecord &record = sim->player;
	// Each foot 5 pixels from its knee, so the foot joints pull nothing; the legs at rest.
	const float knees[2][2] = {{px - 1.3f, py + 5.7f}, {px + 1.7f, py + 6.1f}};
	for (int leg = 0; leg < 2; leg++) {
		// Each leg takes eight floats: the knee's four, then the foot's four.
		float *knee = &record.legPoints[8 * leg], *foot = &record.legPoints[8 * leg + 4];
		knee[0] = knee[2] = knees[leg][0];
		knee[1] = knee[3] = knees[leg][1];
		foot[0] = foot[2] = knees[leg][0] + 3.0f;
		foot[1] = foot[3] = knees[leg][1] + 4.0f;
	}

	auto pull = [&](bool roundedToFloat) {
		float vx = 0.0f, vy = 0.0f;
		for (const float *knee : knees) {
			const float dx = knee[0] - px, dy = knee[1] - py;
			double d = double(dx) * double(dx) + double(dy) * double(dy);
			if (roundedToFloat)
				d = float(d);
			// The weight is 0 at a distance of 6 pixels, positive nearer and negative farther. For
			// the first knee d is about 1.69 + 32.49 = 34.18, so b is about 0.013 and the head is
			// pushed slightly away.
			const float b = float(36.0 / (d + 36.0) - 0.5);
			vx += dx * b;
			vy += dy * b;
		}
		return std::pair{-vx, -vy};
	};
	const auto [vx, vy] = pull(false);
	// If both ways gave the same speed, the exact comparisons below would pass with either and
	// prove nothing.
	ASSERT_NE(pull(true), pull(false)) << "the knees must lie where rounding shows";

	Element_STKM::UpdateStickman(record, *sim, man, 400, 300, 8, 8, sim->parts, sim->pmap);
	EXPECT_EQ(Part(man).vx, vx);
	EXPECT_EQ(Part(man).vy, vy);
}

// A script or a save may fling him at a speed that is no number; in loop mode the wrap
// cannot bring him back into the world, and he is gone.
TEST_F(StickmanTest, FlungBeyondAnyNumberInLoopModeHeLeavesTheWorld)
{
	constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
	constexpr float Infinity = std::numeric_limits<float>::infinity();
	for (float speed : {NaN, Infinity, -Infinity}) {
		ResetWorld();
		sim->edgeMode = EDGE_LOOP;
		const int man = Stand(PT_STKM, 400);
		ASSERT_GE(man, 0);
		Part(man).vx = speed;
		Step();
		EXPECT_EQ(TypeAt(man), 0) << speed;
	}
}
