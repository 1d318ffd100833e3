#include "simulation/elements/ElementCalls.h"

#include <cmath>

// The elements with fewer rules than most: shields, the bizarre family, steam trains, rime,
// titanium, goo, radioactive oddments, warp, virus, glow, soda water, rust and gold, plants,
// hearts and the Life colours. What a player sees each of them do.

namespace
{
class OddmentsTest : public ElementTest
{
protected:
	bool AirSealed(int x, int y) const { return sim->airField->blockAir[y / CELL][x / CELL] != 0; }

	// A spark only lives on a conductor.
	void Spark(int x, int y)
	{
		Put(PT_METL, x, y);
		ASSERT_GE(sim->CreateParticle(PLACE_PLAIN, x, y, PT_SPRK), 0);
		ASSERT_EQ(TypeOn(x, y), PT_SPRK);
	}
};
} // namespace

TEST_F(OddmentsTest, ASparkMakesAShieldGrowAroundTheSpark)
{
	// A sparked wire right of the shield, nothing else near: every empty pixel around the
	// spark fills.
	const int shield = Put(PT_SHLD1, 100, 100);
	Spark(101, 100);
	Update(shield);
	for (int dx = 0; dx <= 2; dx++)
		for (int dy = -1; dy <= 1; dy++) {
			if (dx == 1 && dy == 0)
				continue;
			EXPECT_EQ(TypeOn(100 + dx, 100 + dy), dx == 0 && dy == 0 ? TypeAt(shield) : PT_SHLD1) << dx << "," << dy;
		}
	EXPECT_TRUE(TypeAt(shield) == PT_SHLD1 || TypeAt(shield) == PT_SHLD2);

	// An active shield (life above 0) ignores the spark.
	RemoveAll();
	const int busy = Put(PT_SHLD1, 100, 100);
	Part(busy).life = 3;
	Spark(101, 100);
	Update(busy);
	EXPECT_EQ(TypeOn(102, 100), PT_NONE);
	EXPECT_EQ(TypeAt(busy), PT_SHLD1);
}

TEST_F(OddmentsTest, HigherShieldsRaiseTheLevelsTwoBelowThemWhileActive)
{
	for (auto [level, lower, raised] : {std::tuple{PT_SHLD3, PT_SHLD1, PT_SHLD2}, {PT_SHLD4, PT_SHLD2, PT_SHLD3}})
		for (int life : {4, 3}) {
			RemoveAll();
			// Walled in by the lower level, so the seeding into empty space cannot happen.
			const int high = Put(level, 100, 100);
			for (auto [dx, dy] : Neighbours<1>)
				Put(lower, 100 + dx, 100 + dy);
			Part(high).life = life;
			Update(high);
			const bool active = life > 3;
			for (auto [dx, dy] : Neighbours<1>) {
				EXPECT_EQ(TypeOn(100 + dx, 100 + dy), active ? raised : lower)
				    << "level " << level << ", life " << life;
				if (active) {
					EXPECT_EQ(Part(SlotOf(sim->pmap[100 + dy][100 + dx])).life, 7);
				}
			}
		}
}

TEST_F(OddmentsTest, BizarreLiquidPullsItsNeighboursDecorationTowardItsOwn)
{
	const int bizr = Put(PT_BIZR, 100, 100);
	const int dust = Put(PT_DUST, 102, 100);
	const int other = Put(PT_BIZRS, 100, 102);
	Part(dust).dcolour = 0x00000000;
	Part(other).dcolour = 0x00000000;

	Update(bizr);
	EXPECT_EQ(Part(dust).dcolour, 0u) << "no decoration, nothing to paint";

	Part(bizr).dcolour = 0xFF6400C8;
	Update(bizr);
	// Each byte: trunc(own * 0.050000012 + theirs * 0.95).
	const unsigned a = unsigned(255 * 0.050000012f), r = unsigned(100 * 0.050000012f), b = unsigned(200 * 0.050000012f);
	EXPECT_EQ(Part(dust).dcolour, a << 24 | r << 16 | b);
	EXPECT_EQ(Part(other).dcolour, 0u) << "the family never paints itself";
}

TEST_F(OddmentsTest, BizarreLiquidGlowsOnlyWhileItMoves)
{
	const int bizr = Put(PT_BIZR, 100, 100);
	Part(bizr).ctype = 0x3FFFFFFF;
	Look still = Draw(Part(bizr));
	EXPECT_EQ(still.colr, 192);
	EXPECT_EQ(still.firea, 0);
	EXPECT_TRUE(still.pixelMode & PMODE_BLUR);
	EXPECT_FALSE(still.pixelMode & FIRE_ADD);

	Part(bizr).vx = 3.0f;
	Part(bizr).vy = -2.0f;
	Look moving = Draw(Part(bizr));
	EXPECT_EQ(moving.firea, 255);
	EXPECT_EQ(moving.firer, 192) << "speed 5 times 0.2 keeps the colour itself";
	EXPECT_TRUE(moving.pixelMode & FIRE_ADD);
}

TEST_F(OddmentsTest, ASteamTrainLeavesSmokeAboveItWhereThereIsRoom)
{
	const int train = Put(PT_MORT, 100, 100);
	Update(train);
	EXPECT_EQ(TypeOn(100, 99), PT_SMKE);

	RemoveAll();
	const int blocked = Put(PT_MORT, 100, 100);
	Put(PT_DMND, 100, 99);
	Update(blocked);
	EXPECT_EQ(Count(PT_SMKE), 0);
}

TEST_F(OddmentsTest, RimeTurnsToFogBySparksAndByLivingFog)
{
	const int rime = Put(PT_RIME, 100, 100);
	const int fog = Put(PT_FOG, 101, 100);
	Part(fog).life = 0;
	Update(rime);
	EXPECT_EQ(TypeAt(rime), PT_RIME) << "dead fog does nothing";

	Part(fog).life = 33;
	Update(rime);
	EXPECT_EQ(TypeAt(rime), PT_FOG);
	EXPECT_EQ(Part(rime).life, 33);

	RemoveAll();
	const int sparked = Put(PT_RIME, 100, 100);
	Spark(100, 101);
	Update(sparked);
	EXPECT_EQ(TypeAt(sparked), PT_FOG);
	EXPECT_GE(Part(sparked).life, 60);
	EXPECT_LE(Part(sparked).life, 109);
}

TEST_F(OddmentsTest, TitaniumSealsTheAirWhereItIsSolidEnough)
{
	struct Case
	{
		const char *what;
		std::vector<std::pair<int, int>> others;
		int tmp;
		bool sealed;
	};
	const Case cases[] = {
	    {"alone", {}, 0, false},
	    {"alone but marked", {}, 1, true},
	    {"in a straight line", {{-1, 0}, {1, 0}}, 0, true},
	    {"at the end of a line", {{1, 0}}, 0, false},
	    {"inside a block", {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}, 0, true},
	};
	for (const Case &c : cases) {
		ResetWithFrozenAir();
		// The middle of a cell, so that every neighbour shares it.
		const int ttan = Put(PT_TTAN, 101, 101);
		for (auto [dx, dy] : c.others)
			Put(PT_TTAN, 101 + dx, 101 + dy);
		Part(ttan).tmp = c.tmp;
		sim->airField->blockAir[101 / CELL][101 / CELL] = 0; // the air step rebuilds it every frame
		Update(ttan);
		EXPECT_EQ(AirSealed(101, 101), c.sealed) << c.what;
	}
}

TEST_F(OddmentsTest, GooRestsUntilThePressureTouchesItAndThenDriftsWithTheAir)
{
	const int goo = Put(PT_GOO, 100, 100);
	PressureAt(100, 100) = 1.0f;
	sim->velocityX[100 / CELL][100 / CELL] = 2.0f;
	Update(goo);
	EXPECT_EQ(Part(goo).life, 0);
	EXPECT_EQ(Part(goo).vx, 0.0f);

	PressureAt(100, 100) = 1.5f;
	Update(goo);
	EXPECT_GE(Part(goo).life, 300);
	EXPECT_LE(Part(goo).life, 379);
	EXPECT_FLOAT_EQ(Part(goo).vx, 0.2f);
}

TEST_F(OddmentsTest, UraniumWarmsOnlyUnderPressureAndWithHeatOn)
{
	const int uran = Put(PT_URAN, 100, 100);
	Part(uran).temp = 0.0f;
	PressureAt(100, 100) = 1.0f;
	Update(uran);
	EXPECT_FLOAT_EQ(Part(uran).temp, 0.01f);
	Part(uran).temp = 1000.0f;
	Update(uran);
	EXPECT_FLOAT_EQ(Part(uran).temp, 1000.5f);

	sim->legacyHeat = 1;
	Update(uran);
	EXPECT_FLOAT_EQ(Part(uran).temp, 1000.5f);
	sim->legacyHeat = 0;
	PressureAt(100, 100) = 0.0f;
	Update(uran);
	EXPECT_FLOAT_EQ(Part(uran).temp, 1000.5f);
}

TEST_F(OddmentsTest, PoloniumTakesInOnlyProtonsThatPassOverIt)
{
	// A proton elsewhere, in the very first slot, is no business of the polonium.
	const int elsewhere = sim->CreateParticle(PLACE_FORCED, 300, 300, PT_PROT);
	const int polo = Put(PT_POLO, 100, 100);
	Part(polo).tmp = 5; // spent: it emits nothing
	Update(polo);
	EXPECT_EQ(Part(polo).tmp2, 0);
	EXPECT_EQ(TypeAt(elsewhere), PT_PROT);

	const int over = sim->CreateParticle(PLACE_FORCED, 100, 100, PT_PROT);
	Update(polo);
	EXPECT_EQ(Part(polo).tmp2, 1);
	EXPECT_EQ(TypeAt(over), PT_NONE);

	Part(polo).tmp2 = 10;
	Part(polo).temp = 400.0f;
	EXPECT_EQ(Update(polo), 1);
	EXPECT_EQ(TypeAt(polo), PT_PLUT);
	EXPECT_FLOAT_EQ(Part(polo).temp, 500.0f);
}

TEST_F(OddmentsTest, WarpSwapsWithOrdinaryMatterButNeverWithDiamondClonesOrWarp)
{
	for (int around : {PT_STNE, PT_DMND, PT_CLNE, PT_PCLN, PT_BCLN, PT_WARP}) {
		RemoveAll();
		const int warp = Put(PT_WARP, 100, 100);
		for (auto [dx, dy] : Neighbours<1>)
			Put(around, 100 + dx, 100 + dy);
		const int life = Part(warp).life;
		Update(warp);
		const bool swaps = around == PT_STNE;
		EXPECT_EQ(TypeOn(100, 100), swaps ? PT_STNE : PT_WARP) << "beside " << around;
		EXPECT_EQ(Part(warp).life, swaps ? life + 4 : life) << "each swap gives it 4 frames more";
	}
}

TEST_F(OddmentsTest, LifeCellsAreDrawnInTheColourOfTheirVariantAndState)
{
	const int cell = Put(PT_LIFE, 100, 100, 0);
	struct Case
	{
		int ctype, tmp, r, g, b;
	};
	for (const Case c : {Case{0, 0, 0x0C, 0xAC, 0x00},
	                     {12, 0, 0xFB, 0xEC, 0x7D},
	                     {30, 0, 0x0C, 0xAC, 0x00},
	                     {21, 1, 0, 0, 230},
	                     {21, 4, 0, 0, 128},
	                     {21, 5, 0, 0, 70},
	                     {19, 2, 255, 128, 0},
	                     {23, 1, 150, 150, 0},
	                     {-1, 0, 0x0C, 0xAC, 0x00}}) {
		Part(cell).ctype = c.ctype;
		Part(cell).tmp = c.tmp;
		const Look look = Draw(Part(cell));
		EXPECT_EQ(look.colr, c.r) << c.ctype << "/" << c.tmp;
		EXPECT_EQ(look.colg, c.g) << c.ctype << "/" << c.tmp;
		EXPECT_EQ(look.colb, c.b) << c.ctype << "/" << c.tmp;
		EXPECT_EQ(look.result, 0);
	}
}

TEST_F(OddmentsTest, AVictimBecomesTheVirusThatSuitsItsHeatAndProtonsMakeVirusImmortal)
{
	for (auto [temp, form] : {std::pair{1000.0f, PT_VRSG}, {300.0f, PT_VRSS}, {400.0f, PT_VIRS}}) {
		RemoveAll();
		const int virus = Put(PT_VIRS, 100, 100);
		const int victim = PutHot(PT_STNE, 101, 100, temp);
		// Infection takes one chance in eight.
		for (int k = 0; k < 200 && TypeAt(victim) == PT_STNE; k++)
			Update(virus);
		EXPECT_EQ(TypeAt(victim), form) << temp;
		EXPECT_EQ(Part(victim).tmp2, PT_STNE);
		EXPECT_EQ(Part(victim).pavg1, 251.0f);
		EXPECT_EQ(Part(victim).temp, temp);
	}
	// A proton over the diamond beside it: the virus no longer counts down to its death.
	RemoveAll();
	const int virus = Put(PT_VIRS, 100, 100);
	Put(PT_DMND, 101, 100);
	sim->CreateParticle(PLACE_FORCED, 101, 100, PT_PROT);
	Update(virus);
	EXPECT_EQ(Part(virus).pavg1, 0.0f);
	EXPECT_EQ(TypeOn(101, 100), PT_DMND);
}

TEST_F(OddmentsTest, PlasmaBurnsOnlyVirusThatHasRoomAroundIt)
{
	const int virus = Put(PT_VIRS, 100, 100);
	Part(virus).pavg1 = 0.0f;
	for (auto [dx, dy] : Neighbours<1>)
		Put(PT_PLSM, 100 + dx, 100 + dy);
	PressureAt(100, 100) = 200.0f;
	// Plasma under high pressure burns it at every draw, once there is room.
	for (int k = 0; k < 50; k++)
		Update(virus, 0);
	EXPECT_EQ(TypeAt(virus), PT_VIRS);
	Update(virus, 1);
	EXPECT_EQ(TypeAt(virus), PT_PLSM);
}

TEST_F(OddmentsTest, GlowSpendsItselfTurningWaterIntoHeavyWater)
{
	const int glow = Put(PT_GLOW, 100, 100);
	const int water = Put(PT_WATR, 101, 100);
	for (int k = 0; k < 5000 && TypeAt(glow) == PT_GLOW; k++)
		Update(glow);
	EXPECT_EQ(TypeAt(water), PT_DEUT);
	EXPECT_EQ(Part(water).life, 10);
	EXPECT_EQ(Count(PT_GLOW), 0);
}

TEST_F(OddmentsTest, SodaWaterFizzesAwayUnderSuctionButNeverUnderHighPressure)
{
	const int cbnw = Put(PT_CBNW, 100, 100);
	PressureAt(100, 100) = -1.0f;
	Update(cbnw);
	EXPECT_EQ(TypeAt(cbnw), PT_CO2);
	EXPECT_EQ(Part(cbnw).ctype, 5);
	EXPECT_FLOAT_EQ(PressureAt(100, 100), -0.5f);
	RemoveAll();
	const int high = Put(PT_CBNW, 100, 100);
	PressureAt(100, 100) = 4.0f;
	for (int k = 0; k < 10000; k++)
		Update(high);
	EXPECT_EQ(TypeAt(high), PT_CBNW);
}

TEST_F(OddmentsTest, RustSpreadsIntoIronWeakerEachStep)
{
	const int bmtl = Put(PT_BMTL, 100, 100);
	const int iron = Put(PT_IRON, 101, 100);
	// Strong rust (9, lowered to 8 as it spreads) passes on 8 minus up to 4.
	int k = 0;
	for (; k < 2000 && TypeAt(iron) == PT_IRON; k++) {
		Part(bmtl).tmp = 9;
		Update(bmtl);
	}
	EXPECT_EQ(TypeAt(iron), PT_BMTL);
	EXPECT_GE(Part(iron).tmp, 4);
	EXPECT_LE(Part(iron).tmp, 8);
	// Weak rust (8, lowered to 7) passes on the last of it and keeps only 1, ready to crumble.
	RemoveAll();
	const int b2 = Put(PT_BMTL, 100, 100);
	const int i2 = Put(PT_IRON, 101, 100);
	for (k = 0; k < 2000 && TypeAt(i2) == PT_IRON; k++) {
		Part(b2).tmp = 8;
		Update(b2);
	}
	EXPECT_EQ(Part(i2).tmp, 1);
	EXPECT_EQ(Part(b2).tmp, 1);
}

TEST_F(OddmentsTest, GoldCatchesAFadingSparkFourPixelsAway)
{
	for (auto [life, sparks] : {std::pair{4, false}, {3, true}}) {
		RemoveAll();
		const int gold = Put(PT_GOLD, 100, 100);
		Spark(104, 100);
		Part(SlotOf(sim->pmap[100][104])).life = life;
		Update(gold);
		EXPECT_EQ(TypeAt(gold) == PT_SPRK, sparks) << life;
		if (sparks) {
			EXPECT_EQ(Part(gold).ctype, PT_GOLD);
			EXPECT_EQ(Part(gold).life, 4);
		}
	}
}

TEST_F(OddmentsTest, APlantBreathesOxygenIntoEveryEmptyPixelAroundIt)
{
	const int plant = Put(PT_PLNT, 100, 100);
	Put(PT_DMND, 99, 99);
	Part(plant).life = 2;
	Update(plant);
	EXPECT_EQ(Count(PT_O2), 7);
	EXPECT_EQ(Part(plant).life, 0);
	EXPECT_EQ(TypeOn(99, 99), PT_DMND);
}

// Deep in a forest, as at its edge, a plant whose breath runs out lets it go and remembers how hot it has been;
// only at the edge is there room for the oxygen.
TEST_F(OddmentsTest, APlantInAForestBreathesOutWhereThereIsRoomAndRemembersItsHeat)
{
	for (auto [width, oxygen] : {std::pair{5, 0}, {4, 3}}) {
		ResetWithFrozenAir();
		for (int x = 100; x < 100 + width; x++)
			for (int y = 100; y < 105; y++)
				Put(PT_PLNT, x, y);
		const int plant = SlotOf(sim->pmap[102][102 + (width == 4)]);
		Part(plant).life = 3; // counted down to 2 as the frame starts
		Part(plant).temp = 400.0f;
		sim->elements[PT_PLNT].HeatConduct = 0;
		Step();
		EXPECT_EQ(Part(plant).life, 0) << width;
		EXPECT_EQ(Part(plant).tmp2, 400) << width;
		EXPECT_EQ(Count(PT_O2), oxygen) << width;
	}
}

// Smoke that heat makes a plant in the middle of a cloud breathes in the smoke round it in the same frame.
TEST_F(OddmentsTest, APlantThatHeatMakesInsideSmokeBreathesItInAtOnce)
{
	int plants = 0, breaths = 0;
	for (int trial = 0; trial < 60; trial++) {
		ResetWithFrozenAir();
		SeedRandom(trial + 1);
		sim->elements[PT_SMKE].HighTemperature = 350.0f;
		sim->elements[PT_SMKE].HighTemperatureTransition = PT_PLNT;
		// The centre first, so that it meets eight puffs of smoke; all held in a ring of diamond.
		const int centre = PutHot(PT_SMKE, 101, 101, 9000.0f);
		for (int x = 99; x <= 103; x++) {
			for (int y = 99; y <= 103; y++) {
				if (x != 101 || y != 101) {
					ASSERT_GT(Put(x == 99 || x == 103 || y == 99 || y == 103 ? PT_DMND : PT_SMKE, x, y), centre);
				}
			}
		}
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			if (sim->parts[i].type == PT_SMKE)
				Part(i).life = 10;
		Step();
		// Heat changes the smoke only in a frame in which it conducts.
		if (TypeAt(centre) != PT_PLNT)
			continue;
		plants++;
		breaths += Part(centre).life >= 60; // a breath of smoke gives a plant 60 to 119 frames
	}
	// Each of the eight puffs is breathed in one time in 50: about one plant in seven breathes.
	ASSERT_GE(plants, 30);
	EXPECT_GT(breaths, 0);
}

namespace
{
int TurnToDiamond(Simulation &sim, int i, int x, int y, int, int, Particle *, ParticleMap &)
{
	sim.ChangeParticleType(i, x, y, PT_DMND);
	return 0;
}
} // namespace

// A plant deep in a forest still obeys the rarer rules it is given: pressure sets it off or changes it, and a
// script's routine runs in place of its own.
TEST_F(OddmentsTest, APlantDeepInAForestStillObeysTheRulesItIsGiven)
{
	enum class Given
	{
		Explosive,
		PressureChange,
		ScriptRoutine
	};
	for (auto [given, becomes] :
	     {std::pair{Given::Explosive, PT_FIRE}, {Given::PressureChange, PT_WOOD}, {Given::ScriptRoutine, PT_DMND}}) {
		ResetWithFrozenAir();
		// The centre first, so that all eight plants round it are still plants when its turn comes.
		const int centre = Put(PT_PLNT, 102, 102);
		for (int x = 100; x < 105; x++)
			for (int y = 100; y < 105; y++)
				Put(PT_PLNT, x, y);
		PressureAt(102, 102) = 3.0f;
		Element &plant = sim->elements[PT_PLNT];
		if (given == Given::Explosive)
			plant.Explosive = 2; // fire above pressure 2.5
		if (given == Given::PressureChange) {
			plant.HighPressure = 1.0f;
			plant.HighPressureTransition = PT_WOOD;
		}
		if (given == Given::ScriptRoutine) {
			sim->scriptElementUpdate = &TurnToDiamond;
			sim->scriptUpdateModes[PT_PLNT] = SCRIPT_UPDATE_REPLACE;
		}
		Step();
		EXPECT_EQ(TypeAt(centre), becomes) << int(given);
	}
}

TEST_F(OddmentsTest, ExcitedExoticMatterCopiesTheFirstNeighbourItMay)
{
	// In scan order: diamond may not be copied, the stone comes next.
	const int exot = Put(PT_EXOT, 100, 100);
	Put(PT_DMND, 98, 98);
	Put(PT_STNE, 98, 99);
	Put(PT_WATR, 99, 98);
	Part(exot).tmp = 246;
	Part(exot).life = 1338;
	EXPECT_EQ(Update(exot), 1);
	EXPECT_EQ(TypeAt(exot), PT_STNE);
}

TEST_F(OddmentsTest, SingularitiesMergeOnlyWhileTheSumStaysWithin255)
{
	for (auto [l1, l2, merged] : {std::tuple{200, 100, false}, {100, 50, true}}) {
		RemoveAll();
		const int s = Put(PT_SING, 100, 100);
		const int o = Put(PT_SING, 101, 100);
		Part(s).life = l1;
		Part(o).life = l2;
		// One chance in three a frame; the own life is held so that the sum stays in question.
		for (int k = 0; k < 60 && TypeAt(o) == PT_SING; k++) {
			Update(s);
			Part(s).life = l1;
		}
		EXPECT_EQ(TypeAt(o) != PT_SING, merged);
	}
}

TEST_F(OddmentsTest, LoveGrowsIntoAHeartAndDiesNearTheEdge)
{
	// (100, 100) lies at cell (1, 1) of block (11, 11), part of the heart; (108, 99) is the
	// corner of the next block, which the heart leaves out.
	ResetWorld();
	Put(PT_LOVE, 100, 100);
	Put(PT_LOVE, 108, 99);
	Step();
	EXPECT_EQ(TypeOn(100, 100), PT_LOVE);
	EXPECT_EQ(TypeOn(101, 99), PT_LOVE) << "the top of the heart";
	EXPECT_EQ(TypeOn(108, 99), PT_NONE);
	EXPECT_EQ(TypeOn(110, 99), PT_LOVE) << "the next block has its own heart";

	ResetWorld();
	Put(PT_LOVE, 8, 100);
	Put(PT_LOLZ, 100, 894);
	Step();
	EXPECT_EQ(Count(PT_LOVE), 0);
	EXPECT_EQ(Count(PT_LOLZ), 0);
}

TEST_F(OddmentsTest, IsotopeZDecaysIntoLightOnlyUnderSuction)
{
	const int iso = Put(PT_ISOZ, 100, 100);
	PressureAt(100, 100) = -250.0f;
	int k = 0;
	for (; k < 5000 && TypeAt(iso) == PT_ISOZ; k++)
		Update(iso);
	EXPECT_EQ(TypeAt(iso), PT_PHOT);
	// Its speed is (rand() % 228 + 128) / 127.
	const float speed = std::hypot(Part(iso).vx, Part(iso).vy);
	EXPECT_GE(speed, 128.0f / 127.0f - 1e-4f);
	EXPECT_LE(speed, 355.0f / 127.0f + 1e-4f);
	RemoveAll();
	const int calm = Put(PT_ISZS, 100, 100);
	PressureAt(100, 100) = 0.0f;
	for (k = 0; k < 5000; k++)
		Update(calm);
	EXPECT_EQ(TypeAt(calm), PT_ISZS);
}

TEST_F(OddmentsTest, AntiAirCatchesColdFlame)
{
	const int anar = Put(PT_ANAR, 100, 100);
	const int flame = PutHot(PT_CFLM, 101, 100, 100.0f);
	for (int k = 0; k < 100 && TypeAt(anar) == PT_ANAR; k++)
		Update(anar);
	EXPECT_EQ(TypeAt(anar), PT_CFLM);
	EXPECT_GE(Part(anar).life, 50);
	EXPECT_LE(Part(anar).life, 199);
	EXPECT_EQ(Part(anar).temp, 0.0f);
	EXPECT_EQ(Part(flame).temp, 0.0f);
	EXPECT_FLOAT_EQ(PressureAt(100, 100), -0.5f);
}

TEST_F(OddmentsTest, SparkedBrokenElectronicsHeatsUnderPressure)
{
	const int brec = PutHot(PT_BREC, 100, 100, 300.0f);
	PressureAt(100, 100) = 20.0f;
	Update(brec);
	EXPECT_EQ(Part(brec).temp, 300.0f) << "life 0";
	Part(brec).life = 3;
	Update(brec);
	EXPECT_FLOAT_EQ(Part(brec).temp, 302.5f);
}

TEST_F(OddmentsTest, MovingGravDustTakesTheColoursOfItsDirection)
{
	const int grav = Put(PT_GRAV, 100, 100);
	Part(grav).vx = 1.0f;
	// At frame 0 the red and blue phases stand at 60 and the green one at 0.
	sim->frameCount = 0;
	const Look look = Draw(Part(grav));
	EXPECT_EQ(look.colr, 20 + 60);
	EXPECT_EQ(look.colg, 20);
	EXPECT_EQ(look.colb, 20 + 60);
}
