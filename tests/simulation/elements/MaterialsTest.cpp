/*
 * Checks the rules of water, ice, powders, crystals, metals and plants by building tiny scenes and
 * running single element updates, with whole frames used only where melting is tested. Many rules
 * fire by chance, so a test repeats the update up to a bound and stops as soon as the type
 * changes. Tests of something that must not happen run a fixed number of updates instead. Where
 * one test builds several scenes, it resets the world or places them far enough apart not to meet.
 */
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <bit>
#include <tuple>

namespace
{
// Despite its name this fixture serves all the tests below, not only those about water.
class WaterTest : public WorldTest
{
protected:
	int Make(int type, int x, int y) { return sim->CreateParticle(PLACE_PLAIN, x, y, type); }
	int TypeAt(int x, int y) { return TypeOf(sim->pmap[y][x]); }
	int Update(int i)
	{
		// The routine is chosen by the type the particle has now, so once it has changed, another
		// call would run the new element's rules, and a removed particle must not be passed in.
		// Loops therefore test the type or the result before each call.
		const Particle &p = sim->parts[i];
		const int x = PixelOf(p.x), y = PixelOf(p.y);
		return sim->elements[p.type].Update(*sim, i, x, y, 0, 0, sim->parts, sim->pmap);
	}
};

TEST_F(WaterTest, SaltDissolvesIntoWater)
{
	const int water = Make(PT_WATR, 100, 100);
	Make(PT_SALT, 101, 100);
	for (int n = 0; n < 2000 && sim->parts[water].type == PT_WATR; n++)
		Update(water);
	EXPECT_EQ(sim->parts[water].type, PT_SLTW);
}

// Inside a pool water tells at one look that it has nothing to react with; that look reads a few pixels it
// must not count. Salt on any of the eight pixels round is dissolved, salt just beyond them is not.
TEST_F(WaterTest, WaterAmongWaterDissolvesSaltOnlyOnItsEightNeighbours)
{
	// Builds a block of water 7 wide and 5 high, swaps one pixel for salt and tells whether the
	// water at the centre dissolves it. Only the centre is updated, so no other water can use up
	// the salt first.
	const auto dissolvesSaltAt = [this](int dx, int dy) {
		ResetWorld();
		for (int y = 98; y <= 102; y++)
			for (int x = 97; x <= 103; x++)
				Make(PT_WATR, x, y);
		const int water = SlotOf(sim->pmap[100][100]);
		// The pixel must be freed first, as it already holds water from the block.
		sim->KillParticle(SlotOf(sim->pmap[100 + dy][100 + dx]));
		Make(PT_SALT, 100 + dx, 100 + dy);
		for (int n = 0; n < 2000 && sim->parts[water].type == PT_WATR; n++)
			Update(water);
		return sim->parts[water].type == PT_SLTW;
	};
	for (auto [dx, dy] : Neighbours<1>)
		EXPECT_TRUE(dissolvesSaltAt(dx, dy)) << "salt at " << dx << ", " << dy;
	for (auto [dx, dy] : {std::pair{2, 0}, {2, -1}, {2, 1}, {-2, 0}, {0, 2}})
		EXPECT_FALSE(dissolvesSaltAt(dx, dy)) << "salt at " << dx << ", " << dy;
}

TEST_F(WaterTest, WaterSparesTheFireItBecameButDistilledWaterDoesNot)
{
	const int water = Make(PT_WATR, 100, 100);
	const int fire = Make(PT_FIRE, 101, 100);
	// A fire with ctype PT_WATR is one that water turned into, the same mark that water igniting
	// on rubidium leaves in the next test.
	sim->parts[fire].ctype = PT_WATR;
	for (int n = 0; n < 100; n++)
		Update(water);
	EXPECT_EQ(TypeAt(101, 100), PT_FIRE);

	const int distilled = Make(PT_DSTW, 100, 102);
	const int other = Make(PT_FIRE, 101, 102);
	sim->parts[other].ctype = PT_WATR;
	Update(distilled);
	EXPECT_NE(TypeAt(101, 102), PT_FIRE);
}

TEST_F(WaterTest, ColdWaterIgnitesRubidiumOnlyInLegacyMode)
{
	const int water = Make(PT_WATR, 100, 100);
	sim->parts[water].temp = 280.0f;
	Make(PT_RBDM, 101, 100);
	for (int n = 0; n < 1000; n++)
		Update(water);
	EXPECT_EQ(sim->parts[water].type, PT_WATR);
	// Water, temperature and rubidium stay the same; only this switch changes, so it alone
	// accounts for the ignition.
	sim->legacyHeat = 1;
	for (int n = 0; n < 1000 && sim->parts[water].type == PT_WATR; n++)
		Update(water);
	EXPECT_EQ(sim->parts[water].type, PT_FIRE);
	EXPECT_EQ(sim->parts[water].ctype, PT_WATR);
}

TEST_F(WaterTest, FreezeWaterFreezesIntoIceThatRemembersIt)
{
	const int frzw = Make(PT_FRZW, 100, 100);
	sim->parts[frzw].life = 0;
	sim->parts[frzw].temp = 150.0f;
	for (int n = 0; n < 5000 && sim->parts[frzw].type == PT_FRZW; n++)
		Update(frzw);
	EXPECT_EQ(sim->parts[frzw].type, PT_ICEI);
	EXPECT_EQ(sim->parts[frzw].ctype, PT_FRZW);
	EXPECT_EQ(sim->parts[frzw].temp, 0.0f);
}

TEST_F(WaterTest, ClayAndNitroBothGoBangAtOnce)
{
	const int clay = Make(PT_CLST, 100, 100);
	// The nitro lies two pixels across and one down, still within reach of the single update,
	// which changes both particles.
	Make(PT_NITR, 102, 101);
	Update(clay);
	EXPECT_EQ(TypeAt(100, 100), PT_BANG);
	EXPECT_EQ(TypeAt(102, 101), PT_BANG);
}

TEST_F(WaterTest, WarmClayIsPulledTowardClayTwoPixelsAway)
{
	const int clay = Make(PT_CLST, 100, 100);
	Make(PT_CLST, 102, 100);
	sim->parts[clay].temp = 300.0f;
	// Starting from rest makes the whole 0.02 the pull of the other clay, which lies to the right.
	sim->parts[clay].vx = 0.0f;
	Update(clay);
	EXPECT_FLOAT_EQ(sim->parts[clay].vx, 0.02f);
}

TEST_F(WaterTest, GrowsOnlyWhenWarmYeastIsBetween303And317)
{
	// Both limits are themselves too cold or too hot: growth needs a temperature strictly between
	// them, such as the 310 used below.
	for (float temp : {303.0f, 317.0f}) {
		ResetWorld();
		const int yeast = Make(PT_YEST, 100, 100);
		sim->parts[yeast].temp = temp;
		for (int n = 0; n < 50; n++)
			Update(yeast);
		int grown = 0;
		for (const Offset &o : Neighbours<1>)
			grown += TypeAt(100 + o.dx, 100 + o.dy) == PT_YEST;
		EXPECT_EQ(grown, 0) << temp;
	}
	const int yeast = Make(PT_YEST, 200, 200);
	sim->parts[yeast].temp = 310.0f;
	for (int n = 0; n < 50; n++)
		Update(yeast);
	int grown = 0;
	for (const Offset &o : Neighbours<1>)
		grown += TypeAt(200 + o.dx, 200 + o.dy) == PT_YEST;
	EXPECT_GT(grown, 0);
}

TEST_F(WaterTest, RestingGravDustIsDimGreyAdded)
{
	GraphicsContext gfx;
	gfx.sim = sim;
	// A zeroed particle has no velocity, so this is the look of dust at rest.
	Particle p{};
	p.type = PT_GRAV;
	int mode = 0, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
	Element_GRAV::graphics(gfx, p, 0, 0, mode, a, r, g, b, fa, fr, fg, fb);
	EXPECT_EQ(r, 20);
	EXPECT_EQ(g, 20);
	EXPECT_EQ(b, 20);
	EXPECT_EQ(unsigned(mode), PMODE_ADD);
}

TEST_F(WaterTest, SaltMeltsIceOnlyAboveTheFreezingPointOfSaltWater)
{
	const int ice = Make(PT_ICEI, 100, 100);
	Make(PT_SALT, 101, 100);
	// At 250 the salt must leave the ice alone through 2000 tries; at 260 the same pair melts, and
	// the salt becomes salt water too.
	sim->parts[ice].temp = 250.0f;
	for (int n = 0; n < 2000; n++)
		Update(ice);
	EXPECT_EQ(sim->parts[ice].type, PT_ICEI);
	sim->parts[ice].temp = 260.0f;
	for (int n = 0; n < 5000 && sim->parts[ice].type == PT_ICEI; n++)
		Update(ice);
	EXPECT_EQ(sim->parts[ice].type, PT_SLTW);
	EXPECT_EQ(TypeAt(101, 100), PT_SLTW);
}

TEST_F(WaterTest, IceMeltsBackIntoWhatItWas)
{
	// With the ice's own update switched off, the melting can only come from the frame step.
	sim->elements[PT_ICEI].Update = nullptr;
	const int ice = Make(PT_ICEI, 100, 100);
	sim->parts[ice].ctype = PT_DSTW;
	sim->parts[ice].temp = 280.0f;
	for (int n = 0; n < 200 && sim->parts[ice].type == PT_ICEI; n++)
		Step(1);
	EXPECT_EQ(sim->parts[ice].type, PT_DSTW);
}

TEST_F(WaterTest, FreezePowderSpendsItselfOnOneWater)
{
	const int powder = Make(PT_FRZZ, 100, 100);
	for (const Offset &o : Neighbours<1>)
		Make(PT_WATR, 100 + o.dx, 100 + o.dy);
	int result = 0;
	// The result turns 1 when the powder is spent, and the loop must end there because its slot no
	// longer holds a powder to update.
	for (int n = 0; n < 200 && !result; n++)
		result = Update(powder);
	ASSERT_EQ(result, 1);
	EXPECT_EQ(TypeAt(100, 100), 0);
	int frozen = 0;
	for (const Offset &o : Neighbours<1>)
		frozen += TypeAt(100 + o.dx, 100 + o.dy) == PT_FRZW;
	EXPECT_EQ(frozen, 1);
}

TEST_F(WaterTest, RefrigerantHeatsWithRisingPressureAndIgnoresABrokenFactor)
{
	const int gas = Make(PT_RFRG, 100, 100);
	// The int field tmp holds the bits of a float, the pressure seen at the last update. The heat
	// scales with (new + 257) / (old + 257): 257 * 267 / 257 = 267.
	sim->parts[gas].tmp = std::bit_cast<int>(0.0f);
	sim->parts[gas].temp = 257.0f;
	sim->pressure[100 / CELL][100 / CELL] = 10.0f;
	Update(gas);
	EXPECT_FLOAT_EQ(sim->parts[gas].temp, 267.0f);
	EXPECT_EQ(sim->parts[gas].tmp, std::bit_cast<int>(10.0f));

	// An old pressure of -257 makes the divisor 0. The heat then stays at 267, while the stored
	// pressure is still brought up to 10.
	sim->parts[gas].tmp = std::bit_cast<int>(-257.0f); // a factor of infinity
	Update(gas);
	EXPECT_FLOAT_EQ(sim->parts[gas].temp, 267.0f);
	EXPECT_EQ(sim->parts[gas].tmp, std::bit_cast<int>(10.0f));
}

TEST_F(WaterTest, QuartzSharesHalfItsGrowthWithASmallerCrystal)
{
	const int a = Make(PT_QRTZ, 100, 100);
	sim->parts[a].tmp = 7;
	sim->parts[a].pavg1 = sim->parts[a].pavg0 = 0.0f;
	// Fill every other cell so that nothing can grow and only sharing remains.
	for (const Offset &o : Neighbours<2>)
		sim->parts[Make(PT_QRTZ, 100 + o.dx, 100 + o.dy)].tmp = -1;
	const int b = SlotOf(sim->pmap[100][102]);
	sim->parts[b].tmp = 2;
	// Half the difference moves over, cut to a whole number: (7 - 2) / 2 = 2, so 7 becomes 5 and 2
	// becomes 4. The loop stops at this first transfer.
	for (int n = 0; n < 400 && sim->parts[b].tmp == 2; n++)
		Update(a);
	EXPECT_EQ(sim->parts[a].tmp, 5);
	EXPECT_EQ(sim->parts[b].tmp, 4);
}

TEST_F(WaterTest, SuddenPressureBreaksGlassAndSuctionCrumblesCeramic)
{
	const int glass = Make(PT_GLAS, 100, 100);
	// The remembered pressure is 0, so 0.3 in the cell is a sudden rise, and one update is enough
	// to break the glass.
	sim->parts[glass].pavg1 = 0.0f;
	sim->pressure[100 / CELL][100 / CELL] = 0.3f;
	Update(glass);
	EXPECT_EQ(sim->parts[glass].type, PT_BGLA);

	const int ceramic = Make(PT_CRMC, 200, 200);
	// Exactly -30 is still withstood; the ceramic crumbles only below it, here at -30.5.
	sim->pressure[200 / CELL][200 / CELL] = -30.0f;
	Update(ceramic);
	EXPECT_EQ(sim->parts[ceramic].type, PT_CRMC);
	sim->pressure[200 / CELL][200 / CELL] = -30.5f;
	Update(ceramic);
	EXPECT_EQ(sim->parts[ceramic].type, PT_CLST);
}

TEST_F(WaterTest, IronRustsBesideLiquidOxygenAndGoldRepairsIt)
{
	const int iron = Make(PT_IRON, 100, 100);
	sim->parts[iron].life = 0;
	Make(PT_LO2, 100, 101);
	Update(iron);
	EXPECT_EQ(sim->parts[iron].type, PT_BMTL);
	EXPECT_GE(sim->parts[iron].tmp, 20);
	EXPECT_LE(sim->parts[iron].tmp, 29);

	const int gold = Make(PT_GOLD, 102, 100);
	// Only the gold is updated from here on, so the iron cannot rust again from the liquid oxygen
	// still beside it. The gold works from two pixels away.
	for (int n = 0; n < 200 && sim->parts[iron].type == PT_BMTL; n++)
		Update(gold);
	EXPECT_EQ(sim->parts[iron].type, PT_IRON);
	EXPECT_EQ(sim->parts[iron].tmp, 0);
}

TEST_F(WaterTest, HeatConductorEvensOutHeatButNotThroughInsulation)
{
	const int heac = Make(PT_HEAC, 100, 100);
	sim->parts[heac].temp = 300.0f;
	const int hot = Make(PT_HEAC, 104, 100);
	sim->parts[hot].temp = 500.0f;
	const int hidden = Make(PT_METL, 96, 100);
	sim->parts[hidden].temp = 1000.0f;
	// The insulation stands halfway to the metal. If the metal were counted, the average would be
	// (300 + 500 + 1000) / 3 = 600 instead of (300 + 500) / 2 = 400.
	Make(PT_INSL, 98, 100);
	Update(heac);
	EXPECT_FLOAT_EQ(sim->parts[heac].temp, 400.0f);
	EXPECT_FLOAT_EQ(sim->parts[hot].temp, 400.0f);
	EXPECT_FLOAT_EQ(sim->parts[hidden].temp, 1000.0f);
}

// Heat goes along a diagonal only where both the line and the pixel after each of its steps
// across are free of insulation: a staircase of insulation has no gap.
TEST_F(WaterTest, HeatConductorSeesNoGapInADiagonalOfInsulation)
{
	// The straight line to (104, 104) runs through (101, 101). Insulation at (101, 102) blocks it
	// as well, though it lies off the line, while its mirror image (102, 101) does not.
	for (auto [insulatorX, insulatorY, evensOut] : {std::tuple{101, 102, false}, {101, 101, false}, {102, 101, true}}) {
		ResetWorld();
		const int heac = Make(PT_HEAC, 100, 100);
		sim->parts[heac].temp = 300.0f;
		const int hot = Make(PT_HEAC, 104, 104);
		sim->parts[hot].temp = 500.0f;
		Make(PT_INSL, insulatorX, insulatorY);
		Update(heac);
		EXPECT_FLOAT_EQ(sim->parts[hot].temp, evensOut ? 400.0f : 500.0f) << insulatorX << "," << insulatorY;
		EXPECT_FLOAT_EQ(sim->parts[heac].temp, evensOut ? 400.0f : 300.0f) << insulatorX << "," << insulatorY;
	}
}

TEST_F(WaterTest, PlantGrowsIntoWater)
{
	const int plant = Make(PT_PLNT, 100, 100);
	const int water = Make(PT_WATR, 101, 100);
	for (int n = 0; n < 2000 && TypeAt(101, 100) == PT_WATR; n++)
		Update(plant);
	EXPECT_EQ(TypeAt(101, 100), PT_PLNT);
	// The water particle itself becomes the plant: it keeps its slot, and its life is expected to
	// be 0.
	EXPECT_EQ(SlotOf(sim->pmap[100][101]), water);
	EXPECT_EQ(sim->parts[water].life, 0);
}

// Water, ice and plants look round themselves only when something they react to lies
// beside them, so each such thing must be met when it is the only other neighbour, in the
// open and deep in a block of the element's own kind, which each tells in one look. (Salt,
// rubidium and fire beside water, salt beside ice and water beside a plant have tests
// of their own above.)
TEST_F(WaterTest, WaterIceAndPlantsMeetEachThingTheyReactToOnItsOwn)
{
	// These say where the outcome shows: on the updated particle, on its partner's pixel, or on
	// whatever pixel a new particle was sent to.
	constexpr int itself = 0, neighbour = 1, anywhere = 2;
	struct Case
	{
		int element, partner;
		float temp; // of the element
		int tmp;    // of the element
		int watched;
		int becomes;
	};
	// A result of 0 means the partner's pixel ends up empty, as when a plant takes in PT_SMKE or
	// PT_CO2.
	for (auto [element, partner, temp, tmp, watched, becomes] : {
	         Case{PT_WATR, PT_SLTW, 295.15f, 0, itself, PT_SLTW}, Case{PT_WATR, PT_LRBD, 295.15f, 0, itself, PT_FIRE},
	         Case{PT_ICEI, PT_SLTW, 260.0f, 0, itself, PT_SLTW}, Case{PT_ICEI, PT_FRZZ, 260.0f, 0, neighbour, PT_ICEI},
	         Case{PT_PLNT, PT_LAVA, 295.15f, 0, itself, PT_FIRE}, Case{PT_PLNT, PT_SMKE, 295.15f, 0, neighbour, 0},
	         Case{PT_PLNT, PT_CO2, 295.15f, 0, neighbour, 0},
	         Case{PT_PLNT, PT_WOOD, 295.15f, 1, anywhere, PT_VINE}, // a plant of tmp 1 sends out vines
	     }) {
		for (bool inBlock : {false, true}) {
			// A plant sending out vines needs room to send them.
			if (inBlock && watched == anywhere)
				continue;
			ResetWorld();
			const int slot = Make(element, 100, 100);
			sim->parts[slot].temp = temp;
			sim->parts[slot].tmp = tmp;
			Make(partner, 101, 100);
			// In the block round, the seven pixels other than the partner's are filled with the
			// element itself, so the partner is the one thing that differs.
			for (auto [dx, dy] : Neighbours<1>)
				if (inBlock && !(dx == 1 && dy == 0))
					Make(element, 100 + dx, 100 + dy);
			const auto met = [&, watched = watched, becomes = becomes] {
				if (watched == anywhere)
					return Count(becomes) > 0;
				return TypeAt(watched == itself ? 100 : 101, 100) == becomes;
			};
			// The outcome is tested before each update, so a particle that has itself changed is
			// not run through its old element's routine. The high bound leaves room for rare
			// draws.
			for (int n = 0; n < 50000 && !met(); n++)
				sim->elements[element].Update(*sim, slot, 100, 100, 7, 7, sim->parts, sim->pmap);
			EXPECT_TRUE(met()) << "element " << element << " beside " << partner << (inBlock ? " in a block" : "");
		}
	}
}

} // namespace
