#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/energy/WavelengthColour.h"

#include "simulation/Air.h"

#include <bit>
#include <cmath>
#include <limits>
#include <memory>

namespace
{
Particle Filter(int mode, int ctype, float temp = 295.15f)
{
	Particle p{};
	p.type = PT_FILT;
	p.tmp = mode;
	p.ctype = ctype;
	p.temp = temp;
	return p;
}

struct FilterCase
{
	int mode, ctype;
	float temp;
	int light, expected;
};

TEST(FilterTest, EachModeChangesLightByItsRule)
{
	const FilterCase cases[] = {
	    {FILT_SET, 0x00F0, 295.15f, 0x3FFFFFFF, 0x00F0},
	    {FILT_AND, 0x00F0, 295.15f, 0x0FF0, 0x00F0},
	    {FILT_OR, 0x00F0, 295.15f, 0x0F00, 0x0FF0},
	    {FILT_SUBTRACT, 0x00F0, 295.15f, 0x0FF0, 0x0F00},
	    {FILT_RED_SHIFT, 0, 295.15f, 0x3FFFFFFF, 0x3FFFFFFE},
	    {FILT_RED_SHIFT, 0, 1553.0f, 0x3FFFFFFF, 0x3FFFFFFF}, // a shift of 32 wraps to none
	    {FILT_BLUE_SHIFT, 0, 295.15f, 0x3FFFFFFF, 0x1FFFFFFF},
	    {FILT_NO_EFFECT, 0x00F0, 295.15f, 0x7FFFFFFF, 0x7FFFFFFF},
	    {FILT_XOR, 0x00F0, 295.15f, 0x0FF0, 0x0F00},
	    {FILT_NOT, 0x00F0, 295.15f, 0x0000FFFF, 0x3FFF0000},
	    {FILT_VARIABLE_RED, 0x3E000000, 295.15f, 0x1, 0x02000000},
	    {FILT_VARIABLE_BLUE, 0x3E, 295.15f, 0x3FFFFFFF, 0x1FFFFFFF},
	    {12, 0x40000001, 295.15f, 0x3FFFFFFF, 0x40000001},
	    {-1, 0x40000000, 200.0f, 0x3FFFFFFF, 0x1F}, // no band in ctype: the temperature's
	};
	for (const FilterCase &c : cases)
		EXPECT_EQ(Element_FILT::ApplyToWavelengths(Filter(c.mode, c.ctype, c.temp), c.light), c.expected)
		    << "mode " << c.mode;
}

TEST(FilterTest, QuartzScatteringJittersEachLowByte)
{
	SeedRandom(7);
	for (int n = 0; n < 50; n++) {
		const int w = Element_FILT::ApplyToWavelengths(Filter(FILT_QRTZ_SCATTER, 0), 0x00808080);
		for (int shift = 0; shift <= 16; shift += 8) {
			const int byte = (w >> shift) & 0xFF;
			EXPECT_GE(byte, 0x7E);
			EXPECT_LE(byte, 0x82);
		}
	}
}

TEST(FilterTest, DrawsItsOwnSetBlendedAndFlashesWhenCrossed)
{
	GraphicsContext gfx;
	int mode = PMODE_FLAT | FIRE_ADD, cola = 0, colr = 0, colg = 0, colb = 0, fa = 0, fr = 0, fg = 0, fb = 0;
	Particle white = Filter(0, 0x3FFFFFFF);
	Element_FILT::graphics(gfx, white, 0, 0, mode, cola, colr, colg, colb, fa, fr, fg, fb);
	EXPECT_EQ(colr, 192);
	EXPECT_EQ(colg, 192);
	EXPECT_EQ(colb, 192);
	EXPECT_EQ(cola, 127);
	EXPECT_EQ(unsigned(mode), PMODE_BLEND | FIRE_ADD);

	Particle blue = Filter(0, 0);
	blue.life = 4;
	Element_FILT::graphics(gfx, blue, 0, 0, mode, cola, colr, colg, colb, fa, fr, fg, fb);
	EXPECT_EQ(colb, 520); // the renderer clamps it
	EXPECT_EQ(colr, 0);
	EXPECT_EQ(cola, 247);
}

TEST(WavelengthColourTest, GreenOverlapsRedAndBlue)
{
	const WavelengthColour c = ColourOfWavelengths(0x1F);
	EXPECT_EQ(c.blue, 5 * 104);
	EXPECT_EQ(c.green, 0);
	const WavelengthColour overlap = ColourOfWavelengths(1 << 19);
	EXPECT_EQ(overlap.red, overlap.green);
	EXPECT_EQ(overlap.blue, 0);
}

class WaterTest : public WorldTest
{
protected:
	int Make(int type, int x, int y) { return sim->CreateParticle(-1, x, y, type); }
	int TypeAt(int x, int y) { return TypeOf(sim->pmap[y][x]); }
	int Update(int i)
	{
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

TEST_F(WaterTest, WaterSparesTheFireItBecameButDistilledWaterDoesNot)
{
	const int water = Make(PT_WATR, 100, 100);
	const int fire = Make(PT_FIRE, 101, 100);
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
	sim->parts[clay].vx = 0.0f;
	Update(clay);
	EXPECT_FLOAT_EQ(sim->parts[clay].vx, 0.02f);
}

TEST_F(WaterTest, GrowsOnlyWhenWarmYeastIsBetween303And317)
{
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
	sim->parts[gas].tmp = std::bit_cast<int>(0.0f);
	sim->parts[gas].temp = 257.0f;
	sim->airField->pressure[100 / CELL][100 / CELL] = 10.0f;
	Update(gas);
	EXPECT_FLOAT_EQ(sim->parts[gas].temp, 267.0f);
	EXPECT_EQ(sim->parts[gas].tmp, std::bit_cast<int>(10.0f));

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
	for (int n = 0; n < 400 && sim->parts[b].tmp == 2; n++)
		Update(a);
	EXPECT_EQ(sim->parts[a].tmp, 5);
	EXPECT_EQ(sim->parts[b].tmp, 4);
}

TEST_F(WaterTest, SuddenPressureBreaksGlassAndSuctionCrumblesCeramic)
{
	const int glass = Make(PT_GLAS, 100, 100);
	sim->parts[glass].pavg1 = 0.0f;
	sim->airField->pressure[100 / CELL][100 / CELL] = 0.3f;
	Update(glass);
	EXPECT_EQ(sim->parts[glass].type, PT_BGLA);

	const int ceramic = Make(PT_CRMC, 200, 200);
	sim->airField->pressure[200 / CELL][200 / CELL] = -30.0f;
	Update(ceramic);
	EXPECT_EQ(sim->parts[ceramic].type, PT_CRMC);
	sim->airField->pressure[200 / CELL][200 / CELL] = -30.5f;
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
	Make(PT_INSL, 98, 100);
	Update(heac);
	EXPECT_FLOAT_EQ(sim->parts[heac].temp, 400.0f);
	EXPECT_FLOAT_EQ(sim->parts[hot].temp, 400.0f);
	EXPECT_FLOAT_EQ(sim->parts[hidden].temp, 1000.0f);
}

TEST_F(WaterTest, PlantGrowsIntoWater)
{
	const int plant = Make(PT_PLNT, 100, 100);
	const int water = Make(PT_WATR, 101, 100);
	for (int n = 0; n < 2000 && TypeAt(101, 100) == PT_WATR; n++)
		Update(plant);
	EXPECT_EQ(TypeAt(101, 100), PT_PLNT);
	EXPECT_EQ(SlotOf(sim->pmap[100][101]), water);
	EXPECT_EQ(sim->parts[water].life, 0);
}

} // namespace
