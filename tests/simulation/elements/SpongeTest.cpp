/*
 * Checks the sponge mostly by calling its update on one particle at a fixed pixel and then
 * counting what stands on the eight pixels around it. The water held is a number of units in life:
 * soaking raises it, while squeezing, heat, fire and sharing lower it. Where a result depends on
 * chance, the update is repeated until life changes, with a bound so that a sponge that never
 * reacts fails the test instead of hanging it.
 */
#include "simulation/elements/ElementCalls.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>

// The sponge: soaking up water and the watery liquids, giving it back when squeezed or
// heated, sharing it with other sponge, and boiling it off beside fire.

class SpongeTest : public ElementTest
{
protected:
	static constexpr int X = 200, Y = 200;

	void SetUp() override
	{
		ElementTest::SetUp();
		sim->gravityMode = GRAVITY_OFF;
	}

	int Sponge(int life, float temp = 295.15f)
	{
		const int sponge = PutHot(PT_SPNG, X, Y, temp);
		Part(sponge).life = life;
		return sponge;
	}

	// Every pixel around the sponge filled with `type`.
	void Surround(int type)
	{
		for (auto [dx, dy] : Neighbours<1>)
			Put(type, X + dx, Y + dy);
	}

	int CountAround(int type) const
	{
		int n = 0;
		for (auto [dx, dy] : Neighbours<1>)
			n += TypeOn(X + dx, Y + dy) == type;
		return n;
	}
};

TEST_F(SpongeTest, ADrySpongeTakesInEveryWaterAroundIt)
{
	const int sponge = Sponge(0);
	Surround(PT_WATR);
	Update(sponge);
	EXPECT_EQ(Part(sponge).life, 8); // against a dryness of 500 every draw succeeds
	EXPECT_EQ(CountAround(PT_WATR), 0);
}

TEST_F(SpongeTest, AFullSpongeStopsAtItsFiftiethUnit)
{
	const int sponge = Sponge(49);
	Surround(PT_WATR);
	for (int k = 0; k < 5000 && Part(sponge).life == 49; k++)
		Update(sponge);
	EXPECT_EQ(Part(sponge).life, 50);
	// There was room for one unit only, so one of the eight waters is gone.
	EXPECT_EQ(CountAround(PT_WATR), 7);
}

TEST_F(SpongeTest, EachWateryLiquidLeavesWhatItsRuleSays)
{
	struct Case
	{
		int liquid;
		// A 0 stands for an empty pixel. Salt water has two entries because either outcome is
		// accepted.
		std::initializer_list<int> leaves; // what may stand on the liquid's pixel afterwards
	};
	for (const Case &c : {Case{PT_DSTW, {0}}, Case{PT_FRZW, {0}}, Case{PT_SLTW, {0, PT_SALT}}, Case{PT_CBNW, {PT_CO2}},
	                      Case{PT_PSTE, {PT_CLST}}}) {
		RemoveAll();
		const int sponge = Sponge(0);
		Put(c.liquid, X + 1, Y);
		for (int k = 0; k < 200 && Part(sponge).life == 0; k++)
			Update(sponge);
		EXPECT_EQ(Part(sponge).life, 1) << c.liquid;
		EXPECT_NE(std::find(c.leaves.begin(), c.leaves.end(), TypeOn(X + 1, Y)), c.leaves.end()) << c.liquid;
	}
}

TEST_F(SpongeTest, SqueezedSuckedOrHotItGivesItsWaterBack)
{
	struct Case
	{
		float pressure, temp;
		// The units held at first, the water particles expected around the sponge, and the units
		// it keeps.
		int life, water, left;
	};
	// Water leaves only onto free pixels: of 20 units 8 find a place and 12 stay. The last case
	// shows that a pressure of exactly 3 does not squeeze yet.
	for (const Case &c : {Case{3.5f, 295.15f, 5, 5, 0}, Case{-3.5f, 295.15f, 20, 8, 12}, Case{0.0f, 380.0f, 3, 3, 0},
	                      Case{3.0f, 295.15f, 5, 0, 5}}) {
		RemoveAll();
		PressureAt(X, Y) = c.pressure;
		const int sponge = Sponge(c.life, c.temp);
		Update(sponge);
		EXPECT_EQ(CountAround(PT_WATR), c.water) << c.pressure << " " << c.temp;
		EXPECT_EQ(Part(sponge).life, c.left) << c.pressure << " " << c.temp;
	}
}

TEST_F(SpongeTest, TouchingSpongesEvenOutWhatTheyHold)
{
	const int wet = Sponge(10);
	const int dry = Put(PT_SPNG, X + 1, Y);
	Part(dry).life = 2;
	// The loop ends at the first change, so the whole transfer must happen in one update: half the
	// difference, (10 - 2) / 2 = 4 units, crosses over and leaves 6 on each side.
	for (int k = 0; k < 500 && Part(dry).life == 2; k++)
		Update(wet);
	EXPECT_EQ(Part(wet).life, 6);
	EXPECT_EQ(Part(dry).life, 6);
}

TEST_F(SpongeTest, FireBurnsDownFasterAndBoilsTheWaterOffAsSteam)
{
	const int sponge = Sponge(30);
	const int fire = Put(PT_FIRE, X + 1, Y);
	Part(fire).life = 100;
	Update(sponge);
	EXPECT_EQ(Part(fire).life, 99);     // loses life / 60
	EXPECT_EQ(CountAround(PT_WTRV), 7); // a third of 30 lost, then one puff a free pixel
	EXPECT_EQ(Part(sponge).life, 30 - 10 - 7);
	// Each puff of steam takes 20 K with it, so seven cool the sponge to 155.15 K.
	EXPECT_FLOAT_EQ(Part(sponge).temp, 295.15f - 7 * 20.0f);
}

TEST_F(SpongeTest, FiresAllAroundBoilOffHalfTheirCountWithoutRoomForSteam)
{
	const int sponge = Sponge(30);
	Surround(PT_FIRE);
	Update(sponge);
	// Fire fills all eight pixels, so no steam can be placed; after the third is lost, 8 / 2 = 4
	// more units go, leaving 16.
	EXPECT_EQ(Part(sponge).life, 30 - 10 - 4);
}

TEST_F(SpongeTest, OnlyAWetSpongeSteamsWhenHot)
{
	// At 374 K it still soaks, and without fire it steams all it holds.
	const int wet = Sponge(5, 374.0f);
	Update(wet);
	EXPECT_EQ(CountAround(PT_WTRV), 5);
	EXPECT_EQ(Part(wet).life, 0);
	EXPECT_FLOAT_EQ(Part(wet).temp, 374.0f - 5 * 20.0f);

	RemoveAll();
	const int dry = Sponge(0, 374.0f);
	Put(PT_FIRE, X + 1, Y);
	Update(dry);
	EXPECT_EQ(CountAround(PT_WTRV), 0);
}

TEST_F(SpongeTest, TheWetterTheDarker)
{
	// Each unit takes 15 off every channel down to a floor: with 2 units blue would be 18 but
	// stops at 20, and with 10 green would be 40 but stops at 50.
	for (auto [life, r, g, b] : {std::tuple{0, 255, 190, 48}, {2, 225, 160, 20}, {10, 105, 50, 20}}) {
		Particle sponge{};
		sponge.type = PT_SPNG;
		sponge.life = life;
		const Look look = Draw(sponge);
		EXPECT_EQ(look.colr, r) << life;
		EXPECT_EQ(look.colg, g) << life;
		EXPECT_EQ(look.colb, b) << life;
		EXPECT_EQ(look.result, 0);
	}
}
