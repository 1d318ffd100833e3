/*
 * Calls the update routines of accelerators, force beams, repellers, bombs, gravity holes,
 * converters and trons directly, then reads what they did to their neighbours or to the gravity
 * map. No test steps a whole frame, so each change comes from the calls made, and a life or tmp
 * that would need time to reach is written by hand. Tests that run several rows call ResetWorld so
 * that no row inherits particles or mass.
 */
#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/WorldFixture.h"

#include <memory>

// Update looks the routine up by the particle's current type and drops its result; a test that
// needs to know whether the particle was removed calls the table itself.
class ForceTest : public WorldTest
{
protected:
	void Update(int slot, int x, int y)
	{
		// The table entry is called unchecked, so the particle's element must have an update
		// routine.
		sim->elements[Part(slot).type].Update(*sim, slot, x, y, 0, 0, sim->parts, sim->pmap);
	}
};

TEST_F(ForceTest, AcceleratorsScaleOnlyTheirSideNeighbours)
{
	// The factors fit 1 + life / 100 for PT_ACEL, with life held at 1000 (5000 gives 11), and 1 -
	// life / 100 for PT_DCEL, which stops at 0. PT_ACEL with life 0 still gives 1.1.
	for (auto [type, life, factor] : {std::tuple{PT_ACEL, 50, 1.5f},
	                                  {PT_ACEL, 5000, 11.0f},
	                                  {PT_ACEL, 0, 1.1f},
	                                  {PT_DCEL, 100, 0.0f},
	                                  {PT_DCEL, 500, 0.0f},
	                                  {PT_DCEL, 10, 0.9f}}) {
		ResetWorld();
		const int device = Put(type, 100, 100);
		Part(device).life = life;
		const int side = Put(PT_WATR, 101, 100);
		const int corner = Put(PT_WATR, 101, 101);
		// Both start alike, so at life 50 the side neighbour must read 3 while the corner keeps
		// its 2.
		Part(side).vx = Part(corner).vx = 2.0f;
		Update(device, 100, 100);
		EXPECT_FLOAT_EQ(Part(side).vx, 2.0f * factor) << type << " life " << life;
		EXPECT_FLOAT_EQ(Part(corner).vx, 2.0f);
		EXPECT_EQ(Part(device).tmp, 1);
	}
}

TEST_F(ForceTest, ForceBeamPushesAwayFromTheSparkWhenWarmAndPullsWhenCold)
{
	// These lie 10 degrees above and below 273.15: the distance sets the range and the sign sets
	// the direction.
	for (auto [temp, push] : {std::pair{283.15f, 1.0f}, {263.15f, -1.0f}}) {
		ResetWorld();
		const int fray = Put(PT_FRAY, 100, 100);
		Part(fray).temp = temp;
		const int spark = Put(PT_METL, 99, 100);
		sim->ChangeParticleType(spark, 99, 100, PT_SPRK);
		// With a range of 10 the beam from x = 100 still moves the particle at 111 but not the one
		// at 112.
		const int last = Put(PT_DUST, 111, 100), beyond = Put(PT_DUST, 112, 100);
		Update(fray, 100, 100);
		EXPECT_NEAR(Part(last).vx, push, 1e-5) << temp;
		EXPECT_EQ(Part(beyond).vx, 0.0f) << "range 10 reaches 11 cells";
	}
}

TEST_F(ForceTest, RepellerAtFreezingDoesNothingAndItsFilterPicks)
{
	const int rpel = Put(PT_RPEL, 100, 100);
	for (int x = 95; x <= 105; x++)
		for (int y = 95; y <= 105; y++)
			if (x != 100 || y != 100)
				Put((x + y) % 2 ? PT_WATR : PT_DUST, x, y);
	Part(rpel).temp = 273.15f;
	for (int k = 0; k < 20; k++)
		Update(rpel, 100, 100);
	Part(rpel).temp = 373.15f;
	Part(rpel).ctype = PT_WATR;
	for (int k = 0; k < 20; k++)
		Update(rpel, 100, 100);
	int movedWater = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++) {
		if (TypeAt(i) == PT_DUST) {
			// Dust must be at rest after both stages, which covers the freezing repeller and the
			// filter with one reading.
			EXPECT_EQ(Part(i).vx, 0.0f);
		}
		if (TypeAt(i) == PT_WATR)
			movedWater += Part(i).vx != 0.0f || Part(i).vy != 0.0f;
	}
	EXPECT_GT(movedWater, 0);
}

TEST_F(ForceTest, DamageBurstsOnlyOnWhatSetsItOffAndBreaksGlass)
{
	const int dmg = Put(PT_DMG, 100, 100);
	Put(PT_DMND, 101, 100);
	Put(PT_DMG, 99, 100);
	// Neither diamond nor another PT_DMG sets it off, so the result is 0 and the same slot can be
	// used again below.
	EXPECT_EQ(sim->elements[PT_DMG].Update(*sim, dmg, 100, 100, 0, 0, sim->parts, sim->pmap), 0);
	const int glass = Put(PT_GLAS, 100, 101);
	const int far = Put(PT_GLAS, 130, 100);
	EXPECT_EQ(sim->elements[PT_DMG].Update(*sim, dmg, 100, 100, 0, 0, sim->parts, sim->pmap), 1);
	EXPECT_EQ(TypeAt(dmg), 0);
	EXPECT_EQ(TypeAt(glass), PT_BGLA);
	EXPECT_EQ(TypeAt(far), PT_GLAS);
	// The glass lies at a greater y than the blast, so being thrown away from it means a positive
	// vy.
	EXPECT_GT(Part(glass).vy, 6.9f) << "thrown away from the blast";
}

TEST_F(ForceTest, GravityBombSticksThenPushesAndPulls)
{
	const int bomb = Put(PT_GBMB, 100, 100);
	Update(bomb, 100, 100);
	EXPECT_EQ(Part(bomb).life, 0) << "falling freely";
	// Pixel 100 falls in cell 25 of the gravity map, at 4 pixels a cell.
	EXPECT_EQ(sim->gravityMass[25][25], 0.0f);
	Put(PT_STNE, 100, 101);
	Update(bomb, 100, 100);
	EXPECT_EQ(Part(bomb).life, 60);
	EXPECT_EQ(sim->gravityMass[25][25], 20.0f);
	Part(bomb).life = 20;
	Update(bomb, 100, 100);
	// The bomb stores its mass instead of adding it: 20 was there before, and adding would have
	// left -60.
	EXPECT_EQ(sim->gravityMass[25][25], -80.0f);
}

TEST_F(ForceTest, GravityHolesAddClampedMass)
{
	// The mass is tmp / 1000 held between 0.1 and 51.2: 2000 gives 2, 50 would give 0.05 and is
	// raised, 100000 would give 100 and is cut. PT_NWHL gives the same with a minus sign.
	for (auto [type, tmp, mass] : {std::tuple{PT_NBHL, 100000, 51.2f},
	                               {PT_NBHL, 50, 0.1f},
	                               {PT_NBHL, 0, 0.1f},
	                               {PT_NBHL, 2000, 2.0f},
	                               {PT_NWHL, 2000, -2.0f}}) {
		ResetWorld();
		const int hole = Put(type, 100, 100);
		Part(hole).tmp = tmp;
		Update(hole, 100, 100);
		EXPECT_FLOAT_EQ(sim->gravityMass[25][25], mass) << type << " tmp " << tmp;
	}
}

TEST_F(ForceTest, ConverterLearnsAndConvertsThroughItsFilter)
{
	const int conv = Put(PT_CONV, 100, 100);
	Put(PT_CLNE, 99, 100);
	Update(conv, 100, 100);
	EXPECT_EQ(Part(conv).ctype, 0) << "cloners are not learned";
	Put(PT_WATR, 101, 101);
	Update(conv, 100, 100);
	EXPECT_EQ(Part(conv).ctype, PT_WATR);

	const int dust = Put(PT_DUST, 99, 99), sand = Put(PT_SAND, 101, 99), diamond = Put(PT_DMND, 100, 99);
	// The filter names the one type that may be converted, so the sand changes and the dust beside
	// it stays.
	Part(conv).tmp = PT_SAND;
	Update(conv, 100, 100);
	EXPECT_EQ(TypeAt(sand), PT_WATR);
	EXPECT_EQ(TypeAt(dust), PT_DUST);
	Part(conv).tmp = -5; // no element: no filter
	Update(conv, 100, 100);
	EXPECT_EQ(TypeAt(dust), PT_WATR);
	EXPECT_EQ(TypeAt(diamond), PT_DMND);

	Part(conv).ctype = (30 << 8) | PT_LIFE; // no such rule: it learns instead
	Update(conv, 100, 100);
	// The neighbours were turned to water above, so water is what it learns now. The mask keeps
	// the type held in the low byte.
	EXPECT_EQ(Part(conv).ctype & 0xFF, PT_WATR);
}

// A converter of LIFE holds back only for a rule of 24 or more (a ctype of 6144 and
// up); any lower value, negative ones too, is handed to the creation as it stands.
TEST_F(ForceTest, ConverterOfLifeHoldsBackOnlyForRulesBeyondTheLast)
{
	for (auto [rule, converts] : {std::pair{23, true}, {0, true}, {-1, true}, {-5, true}, {24, false}}) {
		ResetWorld();
		const int conv = Put(PT_CONV, 100, 100);
		const int water = Put(PT_WATR, 101, 100);
		// Multiplying instead of shifting builds the negative rules plainly. Rule 23 stays below
		// 24 * 256 = 6144, the first value held back.
		Part(conv).ctype = rule * 256 + PT_LIFE;
		Update(conv, 100, 100);
		EXPECT_EQ(TypeAt(water), converts ? PT_LIFE : PT_WATR) << "rule " << rule;
		EXPECT_EQ(Part(conv).ctype, converts ? rule * 256 + PT_LIFE : PT_WATR) << "rule " << rule;
	}
}

// Both scans take in the converter's own pixel, where light may rest on it.
TEST_F(ForceTest, ConverterLearnsAndConvertsLightRestingOnIt)
{
	const int conv = Put(PT_CONV, 100, 100);
	// Placed by force because the converter already fills this pixel.
	const int photon = sim->CreateParticle(PLACE_FORCED, 100, 100, PT_PHOT);
	ASSERT_GE(photon, 0);
	Update(conv, 100, 100);
	EXPECT_EQ(Part(conv).ctype, PT_PHOT);

	Part(conv).ctype = PT_NEUT;
	Update(conv, 100, 100);
	EXPECT_EQ(TypeAt(photon), PT_NEUT);
	EXPECT_EQ(TypeAt(conv), PT_CONV) << "the converter does not convert itself";
}

TEST_F(ForceTest, TronHeadRunsOnAndLeavesAFadingTail)
{
	const int head = Put(PT_TRON, 100, 100);
	// Bit 0 marks a head, bits 5 and 6 hold the direction, and the bits from 7 up hold the hue,
	// which is 0 here.
	Part(head).tmp = 0x1 | (2 << 5) | 0x10000; // a head going right, no random turns
	Update(head, 100, 100);
	EXPECT_EQ(Part(head).tmp & 0x1, 0) << "now tail";
	EXPECT_EQ(Part(head).life, 4);
	ASSERT_EQ(TypeOn(101, 100), PT_TRON);
	// The map is indexed by y first, then x.
	const Particle &next = Part(SlotOf(sim->pmap[100][101]));
	EXPECT_EQ(next.tmp & 0x1, 0x1);
	EXPECT_EQ((next.tmp >> 5) & 3, 2);
	EXPECT_EQ(next.life, 7);

	auto gfx = std::make_unique<GraphicsContext>();
	int mode = PMODE_FLAT, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
	Part(head).life = 2;
	sim->elements[PT_TRON].Graphics(*gfx, Part(head), 100, 100, mode, a, r, g, b, fa, fr, fg, fb);
	EXPECT_EQ(mode & (PMODE_FLAT | PMODE_BLEND), int(PMODE_BLEND));
	// Life 2 of a tail length of 4 gives 255 * 2 / 4, rounded down to 127.
	EXPECT_EQ(a, 127) << "half its tail life left";
	EXPECT_EQ(r, 255) << "hue 0 is red";
}

TEST_F(ForceTest, ANewTronIsAHeadWithTheHueDrawnBeforeItsDirection)
{
	for (unsigned int seed : {1u, 7u, 12345u}) {
		SeedRandom(seed);
		const int hue = Random() % 360;
		const int direction = Random() % 4;
		// Seeding again replays the same draws, so the new tron must take its hue first and its
		// direction second to match.
		SeedRandom(seed);
		// The seed also shifts the place, to 101, 107 and 145, so no tron lands on an earlier one.
		const int head = Put(PT_TRON, 100 + int(seed % 50), 100);
		ASSERT_GE(head, 0);
		EXPECT_EQ(Part(head).tmp, 1 | direction << 5 | hue << 7) << "seed " << seed;
		EXPECT_EQ(Part(head).tmp2, 4);
		EXPECT_EQ(Part(head).life, 5);
	}
}
