/*
 * Checks PT_LIGH and PT_THDR, mostly through single updates on particles whose life, temp and tmp2
 * are set by hand. A bolt's power follows from its temp and life, and the heat, pressure and air
 * warmth it gives off are all compared with that one number. The painted bolt is the exception: it
 * runs whole frames, because its branches have to act in turn.
 */
#include "simulation/elements/ElementCalls.h"

class LightningTest : public ElementTest
{
protected:
	// A bolt particle as painting makes it with the default strength, left to act alone.
	int PutBolt(int x, int y, int life, float temp, int tmp2)
	{
		const int bolt = Put(PT_LIGH, x, y);
		// These replace whatever creation left in the fields. In the tests below tmp2 decides what
		// the next update does: 4 draws a segment, 3 drops to 0, 1 ends at -1, and a particle at
		// -1 is removed.
		Part(bolt).life = life;
		Part(bolt).temp = temp;
		Part(bolt).tmp2 = tmp2;
		return bolt;
	}
};

TEST_F(LightningTest, ABoltHeatsShakesAndWarmsTheAirByItsPower)
{
	// life 30, 4500 K: power (int)(4500 * 0.65) = 2925.
	sim->ambientHeatEnabled = 1;
	sim->ambientHeat[50][50] = 295.15f;
	const int bolt = PutBolt(200, 200, 30, 4500.0f, 0);
	const int wood = Put(PT_WOOD, 201, 200);
	PressureAt(200, 200) = 0.0f;
	EXPECT_EQ(Update(bolt, 0), 1); // closed in: the wood cannot catch
	ASSERT_EQ(TypeAt(wood), PT_WOOD);
	// The three gains match power 2925: 2925 / 1.3 = 2250 for the wood, 2925 / 400 = 7 for the
	// pressure and 2925 / 50 = 58 for the air, the last two cut to whole numbers.
	EXPECT_NEAR(Part(wood).temp, 295.15f + 2250.0f, 0.01f);
	EXPECT_FLOAT_EQ(PressureAt(200, 200), 7.0f);
	EXPECT_FLOAT_EQ(sim->ambientHeat[50][50], 295.15f + 58.0f);
}

TEST_F(LightningTest, AStrongerBoltAtFortyLifeHasDoublePower)
{
	// Life 40 counts the heat twice where life 30 counts it once: 4500 * 2 * 0.65 = 5850.
	const int bolt = PutBolt(200, 200, 40, 4500.0f, 0);
	Put(PT_DMND, 201, 200);
	const int flame = PutHot(PT_FIRE, 199, 199, 1000.0f);
	Update(bolt, 0);
	// power 5850: a flame gains power / 10, nothing more.
	EXPECT_FLOAT_EQ(Part(flame).temp, 1585.0f);
	EXPECT_FLOAT_EQ(PressureAt(200, 200), 0.0f);
}

TEST_F(LightningTest, ABoltSparksOnlyRestingConductors)
{
	const int bolt = PutBolt(200, 200, 30, 4500.0f, 0);
	const int resting = Put(PT_METL, 201, 200);
	const int tired = Put(PT_METL, 199, 200);
	// A conductor with life above 0 is not ready for a new spark, yet the bolt still heats it.
	Part(tired).life = 3;
	Update(bolt, 0);
	EXPECT_EQ(TypeAt(resting), PT_SPRK);
	EXPECT_EQ(Part(resting).ctype, PT_METL);
	EXPECT_EQ(TypeAt(tired), PT_METL);
	EXPECT_GT(Part(tired).temp, 2000.0f);
}

TEST_F(LightningTest, ABoltParticleIsSpentAndThenGone)
{
	const int bolt = PutBolt(200, 200, 1, 150.0f, 1);
	Update(bolt);
	EXPECT_EQ(Part(bolt).tmp2, -1) << "life 1 does not branch";
	EXPECT_EQ(Count(PT_LIGH), 1);
	Update(bolt);
	EXPECT_EQ(TypeAt(bolt), 0);

	const int waiting = PutBolt(200, 200, 30, 4500.0f, 3);
	Update(waiting);
	EXPECT_EQ(Part(waiting).tmp2, 0);
}

TEST_F(LightningTest, APaintedBoltBranchesAndVanishes)
{
	Put(PT_LIGH, 800, 600, 30);
	int most = 0;
	for (int frame = 0; frame < 60; frame++) {
		Step();
		// The peak is kept frame by frame because no bolt particle is left at the end. With 30 as
		// the life, segments are 45 to 75 pixels long.
		most = std::max(most, Count(PT_LIGH));
	}
	EXPECT_GT(most, 40) << "segments 1.5 to 2.5 times the life long";
	EXPECT_EQ(Count(PT_LIGH), 0);
}

TEST_F(LightningTest, ASegmentStopsAtBlackHolesAndClosedVoidsButCrossesMatter)
{
	struct Case
	{
		int wall;
		int ctype, tmp;
		bool passes;
	};
	// A PT_VOID lets the bolt through only in the row where its ctype is PT_LIGH and its tmp is 1;
	// the same ctype with tmp 0 stops it.
	for (auto [wall, ctype, tmp, passes] :
	     {Case{PT_BHOL, 0, 0, false}, Case{PT_VOID, 0, 0, false}, Case{PT_VOID, PT_LIGH, 1, true},
	      Case{PT_VOID, PT_LIGH, 0, false}, Case{PT_STNE, 0, 0, true}}) {
		sim->Clear();
		// A bolt aimed 0 to 59 degrees above the right (tmp 30) with life 10 draws 15 to 25
		// pixels, so it meets the column of obstacles five pixels on.
		const int bolt = PutBolt(200, 200, 10, 1500.0f, 4);
		Part(bolt).tmp = 30;
		// At the steepest 59 degrees the bolt climbs about 8 pixels over these five and meets the
		// column near y 192, so a top at 188 leaves no way over it.
		for (int y = 188; y <= 200; y++) {
			const int obstacle = Put(wall, 205, y);
			Part(obstacle).ctype = ctype;
			Part(obstacle).tmp = tmp;
		}
		Update(bolt);
		int beyond = 0, before = 0;
		for (int y = 170; y <= 200; y++) {
			for (int x = 201; x < 205; x++)
				before += TypeOn(x, y) == PT_LIGH;
			for (int x = 206; x < 240; x++)
				beyond += TypeOn(x, y) == PT_LIGH;
		}
		// Without pixels before the column, an empty far side would prove nothing.
		EXPECT_GT(before, 0) << "obstacle " << wall;
		EXPECT_EQ(beyond > 0, passes) << "obstacle " << wall << " ctype " << ctype << " tmp " << tmp;
	}
}

TEST_F(LightningTest, ThunderSparksMetalAndBurstsOnAnythingElse)
{
	const int onMetal = Put(PT_THDR, 200, 200);
	const int metal = Put(PT_METL, 201, 201);
	EXPECT_EQ(Update(onMetal), 1);
	EXPECT_EQ(TypeAt(onMetal), 0);
	EXPECT_EQ(TypeAt(metal), PT_SPRK);
	EXPECT_EQ(Part(metal).life, 4);
	EXPECT_EQ(Part(metal).ctype, PT_METL);

	const int onWater = Put(PT_THDR, 300, 300);
	Put(PT_WATR, 300, 302);
	Put(PT_SAND, 302, 300);
	EXPECT_EQ(Update(onWater), 1);
	EXPECT_FLOAT_EQ(PressureAt(300, 300), 200.0f) << "100 for each thing it burst on";

	const int idle = Put(PT_THDR, 400, 400);
	Put(PT_FIRE, 401, 400);
	Put(PT_THDR, 399, 400);
	EXPECT_EQ(Update(idle), 0);
	EXPECT_EQ(TypeAt(idle), PT_THDR);
}

TEST_F(LightningTest, WithoutHeatSimulationThunderSometimesLeavesAFlame)
{
	sim->legacyHeat = 1;
	int flames = 0;
	for (int n = 0; n < 2000; n++) {
		const int thunder = Put(PT_THDR, 200, 200);
		const int sand = Put(PT_SAND, 201, 200);
		// Result 0 means the thunder stayed on as a flame, which has to be killed by hand;
		// otherwise it is gone already.
		if (Update(thunder) == 0) {
			ASSERT_EQ(TypeAt(thunder), PT_FIRE);
			EXPECT_GE(Part(thunder).life, 120);
			EXPECT_LE(Part(thunder).life, 169);
			flames++;
			sim->KillParticle(thunder);
		}
		sim->KillParticle(sand);
	}
	EXPECT_GT(flames, 2);
	EXPECT_LT(flames, 30);
}

TEST_F(LightningTest, BoltAndThunderGlowTheSameForEveryParticle)
{
	Particle part{};
	part.type = PT_LIGH;
	Look look = Draw(part);
	EXPECT_EQ(look.result, 1);
	EXPECT_EQ(look.colr, 235);
	EXPECT_EQ(look.firea, 120);
	EXPECT_EQ(look.pixelMode, int(PMODE_FLAT | FIRE_ADD | PMODE_GLOW));
	part.type = PT_THDR;
	look = Draw(part);
	EXPECT_EQ(look.result, 1);
	EXPECT_EQ(look.fireg, 192);
	EXPECT_EQ(look.colr, 0xFF);
	EXPECT_EQ(look.pixelMode, int(PMODE_FLAT | FIRE_ADD));
}
