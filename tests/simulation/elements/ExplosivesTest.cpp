#include "simulation/elements/ElementCalls.h"
#include "simulation/elements/explosives/FireworkColours.h"

#include <set>

class ExplosivesTest : public ElementTest
{
protected:
	// A block of TNT, w by h pixels from (x, y).
	void PutTnt(int x, int y, int w, int h)
	{
		for (int px = x; px < x + w; px++)
			for (int py = y; py < y + h; py++)
				Put(PT_BANG, px, py);
	}

	// A metal pixel carrying a spark.
	void PutSpark(int x, int y)
	{
		Put(PT_METL, x, y);
		sim->CreateParticle(PLACE_PLAIN, x, y, PT_SPRK);
	}
};

TEST_F(ExplosivesTest, AFuseSetsOffTnt)
{
	PutSpark(300, 300);
	const int fuse = Put(PT_FUSE, 302, 300);
	PutTnt(303, 296, 10, 10);
	Step(1);
	EXPECT_EQ(Part(fuse).life, 39) << "lit at once by the spark";
	EXPECT_EQ(Count(PT_BANG), 100);
	Step(60);
	EXPECT_EQ(Count(PT_FUSE), 0);
	EXPECT_EQ(Count(PT_BANG), 0);
	EXPECT_GT(Count(PT_FIRE) + Count(PT_SMKE) + Count(PT_EMBR), 0);
}

TEST_F(ExplosivesTest, TntLightsItsWholeBlockAndGoesOffTogether)
{
	PutTnt(300, 300, 5, 5);
	const int touched = sim->pmap[300][300] >> 8;
	const int far = sim->pmap[304][304] >> 8;
	Put(PT_FIRE, 299, 299);
	Update(touched);
	EXPECT_EQ(Part(touched).tmp, 1);
	EXPECT_EQ(Part(far).tmp, 0);
	Update(touched);
	EXPECT_EQ(Part(far).tmp, 2) << "the flood reaches the whole block";
	Update(far);
	EXPECT_EQ(Part(far).tmp, 3);
	EXPECT_EQ(Update(far), 1);
	EXPECT_NE(TypeAt(far), PT_BANG);
	EXPECT_FLOAT_EQ(PressureAt(304, 304), 0.5f);
}

TEST_F(ExplosivesTest, ExplodingTntBecomesFlameSmokeEmbersOrNothing)
{
	int flames = 0, embers = 0, gone = 0;
	for (int n = 0; n < 3000; n++) {
		const int tnt = PutHot(PT_BANG, 300, 300, 300.0f);
		Part(tnt).tmp = 3;
		Update(tnt);
		const int type = TypeAt(tnt);
		if (type == PT_FIRE || type == PT_SMKE) {
			flames++;
			EXPECT_FLOAT_EQ(Part(tnt).temp, 300.0f - 273.15f + 2499.0f);
		} else if (type == PT_EMBR) {
			embers++;
			EXPECT_FLOAT_EQ(Part(tnt).temp, 300.0f - 273.15f + 3333.0f);
			EXPECT_EQ(Part(tnt).life, 50);
		} else {
			gone++;
		}
		if (type)
			sim->KillParticle(tnt);
	}
	// One in three, two in 45, the rest.
	EXPECT_NEAR(flames, 1000, 100);
	EXPECT_NEAR(embers, 133, 45);
	EXPECT_NEAR(gone, 1867, 120);
}

TEST_F(ExplosivesTest, HotTntLightsByItself)
{
	const int tnt = PutHot(PT_BANG, 300, 300, 673.0f);
	Update(tnt);
	EXPECT_EQ(Part(tnt).tmp, 1);
	const int cool = PutHot(PT_BANG, 400, 300, 672.0f);
	Update(cool);
	EXPECT_EQ(Part(cool).tmp, 0);
}

TEST_F(ExplosivesTest, ABombTouchingOnlyBombsAndEmbersWaits)
{
	const int bomb = Put(PT_BOMB, 300, 300);
	Put(PT_BOMB, 301, 300);
	Put(PT_EMBR, 299, 301);
	Put(PT_DMND, 300, 299);
	EXPECT_EQ(Update(bomb), 0);
	EXPECT_EQ(TypeAt(bomb), PT_BOMB);
}

TEST_F(ExplosivesTest, ABombBlowsARoundHoleAndThrowsSparks)
{
	const int bomb = Put(PT_BOMB, 300, 300);
	Put(PT_DUST, 301, 300);
	const int diamond = Put(PT_DMND, 305, 300);
	const int other = Put(PT_BOMB, 300, 306);
	const int outside = Put(PT_STNE, 300, 309);
	EXPECT_EQ(Update(bomb), 1);
	EXPECT_EQ(TypeAt(bomb), 0);
	EXPECT_EQ(TypeAt(diamond), PT_DMND);
	EXPECT_EQ(TypeAt(outside), PT_STNE);
	EXPECT_NE(TypeAt(other), PT_BOMB) << "another bomb in the disc is removed, not set off";
	for (int ry = -9; ry <= 9; ry++) {
		for (int rx = -9; rx <= 9; rx++) {
			const MapEntry entry = sim->pmap[300 + ry][300 + rx];
			const int d2 = rx * rx + ry * ry;
			if (d2 > 81 || (rx == 5 && ry == 0) || (rx == 0 && ry == 9))
				continue;
			ASSERT_EQ(TypeOf(entry), PT_EMBR) << rx << ", " << ry << " entry " << entry;
			EXPECT_EQ(sim->parts[SlotOf(entry)].life, d2 <= 64 ? 2 : 50) << rx << ", " << ry;
		}
	}
}

TEST_F(ExplosivesTest, DestructiveBombBitesAndPushesTheAir)
{
	const int bomb = Put(PT_DEST, 300, 300);
	for (auto [dx, dy] : Neighbours<2>)
		Put(PT_STNE, 300 + dx, 300 + dy);
	PressureAt(300, 300) = 0.0f;
	Update(bomb);
	// Life 0 resets to 30..49 with 60 pressure; the bite adds 80; a removed solid costs 12.
	EXPECT_FLOAT_EQ(PressureAt(300, 300), 140.0f);
	EXPECT_GE(Part(bomb).life, 18);
	EXPECT_LE(Part(bomb).life, 49);
	EXPECT_FLOAT_EQ(Part(bomb).temp, 9999.0f);

	Part(bomb).life = 20;
	PressureAt(300, 300) = 0.0f;
	for (int n = 0; n < 100 && PressureAt(300, 300) == 0.0f; n++)
		Update(bomb);
	EXPECT_FLOAT_EQ(PressureAt(300, 300), 80.0f) << "no reset for a life within 1..37";
}

TEST_F(ExplosivesTest, DestructiveBombTurnsInsulatorToPlasma)
{
	const int bomb = Put(PT_DEST, 300, 300);
	for (auto [dx, dy] : Neighbours<2>)
		Put(PT_INSL, 300 + dx, 300 + dy);
	Update(bomb);
	EXPECT_EQ(Count(PT_PLSM), 1);
}

TEST_F(ExplosivesTest, ColdSetsOffCFive)
{
	struct Case
	{
		int neighbour;
		float temp;
		bool setsOff;
	};
	for (auto [neighbour, temp, setsOff] :
	     {Case{PT_ICEI, 50.0f, true}, Case{PT_CFLM, 500.0f, true}, Case{PT_METL, 900.0f, false}}) {
		int changed = 0;
		for (int n = 0; n < 600; n++) {
			const int c5 = Put(PT_C5, 300, 300);
			const int other = PutHot(neighbour, 301, 300, temp);
			Update(c5);
			if (TypeAt(c5) == PT_CFLM) {
				changed++;
				EXPECT_FLOAT_EQ(Part(c5).temp, 0.0f);
				EXPECT_FLOAT_EQ(Part(other).temp, 0.0f);
			}
			sim->KillParticle(c5);
			sim->KillParticle(other);
		}
		if (setsOff)
			EXPECT_NEAR(changed, 100, 35) << "neighbour " << neighbour;
		else
			EXPECT_EQ(changed, 0) << "neighbour " << neighbour;
	}
}

TEST_F(ExplosivesTest, CFiveGivesBackAStoredPhotonWithItsVelocity)
{
	const int c5 = Put(PT_C5, 300, 300);
	Part(c5).ctype = 0x3FFFFFFF;
	Part(c5).life = 0;
	Part(c5).tmp = (-255 << 16) | (510 & 0xFFFF); // vx 2, vy -1
	Part(c5).tmp2 = 0;
	Update(c5);
	ASSERT_EQ(Count(PT_PHOT), 1);
	const int photon = sim->photons[300][300] >> 8;
	EXPECT_NEAR(Part(photon).vx, 2.0f, 1e-4f);
	EXPECT_NEAR(Part(photon).vy, -1.0f, 1e-4f);
	EXPECT_EQ(Part(photon).ctype, 0x3FFFFFFF);
	EXPECT_EQ(Part(c5).ctype, 0);

	Part(c5).ctype = 0;
	Part(c5).tmp = 5;
	Update(c5);
	EXPECT_EQ(Count(PT_PHOT), 1) << "no wavelengths, no photon";
}

TEST_F(ExplosivesTest, CFiveShowsTheColourOfItsPhoton)
{
	Particle c5{};
	c5.type = PT_C5;
	Look look = Draw(c5);
	EXPECT_EQ(look.pixelMode, int(PMODE_FLAT));
	c5.ctype = 0x3FFFFFFF;
	look = Draw(c5);
	EXPECT_EQ(look.colr, 192);
	EXPECT_EQ(look.colg, 192);
	EXPECT_EQ(look.colb, 192);
	EXPECT_EQ(look.pixelMode, int(FIRE_ADD | NO_DECO | PMODE_ADD));
}

TEST_F(ExplosivesTest, AFuseWithLifeFortyNeverLights)
{
	const int fuse = Put(PT_FUSE, 300, 300);
	Part(fuse).life = 40;
	PutSpark(301, 300);
	for (int n = 0; n < 50; n++)
		Update(fuse);
	EXPECT_EQ(Part(fuse).life, 40);
	EXPECT_EQ(TypeAt(fuse), PT_FUSE);
}

TEST_F(ExplosivesTest, FusesAndCoalCrumbleFortyFramesAfterThePressureRose)
{
	struct Case
	{
		int type;
		float pressure;
		int becomes;
	};
	for (auto [type, pressure, becomes] : {Case{PT_FUSE, 2.8f, PT_FSEP}, Case{PT_COAL, 4.4f, PT_BCOL}}) {
		RemoveAll();
		const int solid = Put(type, 300, 300);
		PressureAt(300, 300) = pressure;
		Update(solid);
		PressureAt(300, 300) = 0.0f;
		for (int n = 0; n < 39; n++)
			Update(solid);
		EXPECT_EQ(TypeAt(solid), type);
		EXPECT_EQ(Update(solid), 1);
		EXPECT_EQ(TypeAt(solid), becomes);
		PressureAt(300, 300) = 50.0f;
		for (int n = 0; n < 100; n++)
			Update(solid);
		EXPECT_EQ(TypeAt(solid), becomes) << "the loose form breaks no further";
	}
}

TEST_F(ExplosivesTest, ALitFuseBurnsOutAsPlasma)
{
	const int fuse = Put(PT_FUSE, 300, 300);
	Part(fuse).life = 39;
	for (int n = 0; n < 39; n++)
		EXPECT_EQ(Update(fuse), 0);
	EXPECT_EQ(Part(fuse).life, 0);
	EXPECT_EQ(Update(fuse), 1);
	EXPECT_EQ(TypeAt(fuse), PT_PLSM);
	EXPECT_EQ(Part(fuse).life, 50);
}

TEST_F(ExplosivesTest, FusePowderCatchesFromASparkOnlyNowAndThen)
{
	int lit = 0;
	for (int n = 0; n < 1500; n++) {
		const int powder = Put(PT_FSEP, 300, 300);
		PutSpark(302, 300);
		Update(powder);
		lit += Part(powder).life == 39;
		sim->KillParticle(powder);
		sim->KillParticle(sim->pmap[300][302] >> 8);
	}
	EXPECT_NEAR(lit, 100, 30);
}

TEST_F(ExplosivesTest, AnIgnitionCordBurnsLinkByLink)
{
	for (int x = 300; x < 306; x++)
		Put(PT_IGNT, x, 300);
	Put(PT_DMND, 299, 300);
	const int first = sim->pmap[300][300] >> 8;
	Part(first).tmp = 1;
	Step(3);
	EXPECT_EQ(Part(sim->pmap[300][305] >> 8).tmp, 0) << "the far end waits its turn";
	Step(40);
	EXPECT_EQ(Count(PT_IGNT), 0);
}

TEST_F(ExplosivesTest, AFireworkShootsAwayFromGravityAndBurstsIntoTableColours)
{
	const int rocket = Put(PT_FIRW, 300, 300);
	Put(PT_FIRE, 301, 300);
	Update(rocket);
	EXPECT_EQ(Part(rocket).tmp, 1);
	EXPECT_GE(Part(rocket).life, 20);
	EXPECT_LE(Part(rocket).life, 29);
	EXPECT_FLOAT_EQ(Part(rocket).vx, 0.0f);
	EXPECT_LE(Part(rocket).vy, -8.0f + 1e-4f);
	EXPECT_GE(Part(rocket).vy, -9.8f - 1e-4f);

	Part(rocket).tmp = 2;
	PressureAt(300, 300) = 0.0f;
	EXPECT_EQ(Update(rocket), 1);
	EXPECT_FLOAT_EQ(PressureAt(300, 300), 8.0f);
	const std::set<std::uint32_t> table(FireworkColours.begin(), FireworkColours.end());
	std::set<int> colours;
	int sparks = 0;
	for (int i = 0; i <= sim->lastActiveIndex; i++) {
		if (sim->parts[i].type != PT_EMBR)
			continue;
		sparks++;
		EXPECT_EQ(sim->parts[i].tmp, 1);
		colours.insert(sim->parts[i].ctype);
		EXPECT_TRUE(table.count(std::uint32_t(sim->parts[i].ctype)));
	}
	EXPECT_EQ(sparks, 40);
	EXPECT_EQ(colours.size(), 1u);
}

TEST_F(ExplosivesTest, FireworksLaunchWithoutGravityTooInARandomDirection)
{
	sim->gravityMode = GRAVITY_OFF;
	const int rocket = Put(PT_FIRW, 300, 300);
	Put(PT_PLSM, 299, 300);
	Update(rocket);
	EXPECT_EQ(Part(rocket).tmp, 1);
	EXPECT_GT(std::hypot(Part(rocket).vx, Part(rocket).vy), 7.9f);

	const int old = Put(PT_FWRK, 400, 300);
	Part(old).ctype = 1;
	Update(old);
	EXPECT_GE(Part(old).life, 18);
	EXPECT_LE(Part(old).life, 27);
	EXPECT_GT(std::hypot(Part(old).vx, Part(old).vy), 10.0f);
}

TEST_F(ExplosivesTest, AnOldFireworkLaunchesOnlyWhereItCanMove)
{
	const int buried = Put(PT_FWRK, 300, 300);
	Part(buried).ctype = 1;
	Put(PT_DMND, 300, 299);
	Update(buried);
	EXPECT_EQ(Part(buried).life, 0);
	EXPECT_EQ(Part(buried).ctype, 1);

	const int cold = PutHot(PT_FWRK, 400, 300, 400.0f);
	for (int n = 0; n < 500; n++)
		Update(cold);
	EXPECT_EQ(Part(cold).life, 0);
}

TEST_F(ExplosivesTest, AnOldFireworkBurstsInOneColourOfBrightChannels)
{
	const int rocket = Put(PT_FWRK, 300, 300);
	Part(rocket).life = 2;
	EXPECT_EQ(Update(rocket), 1);
	std::set<int> colours;
	for (int i = 0; i <= sim->lastActiveIndex; i++) {
		if (sim->parts[i].type != PT_EMBR)
			continue;
		const int c = sim->parts[i].ctype;
		colours.insert(c);
		for (int shift : {16, 8, 0}) {
			EXPECT_GE((c >> shift) & 0xFF, 11);
		}
	}
	EXPECT_EQ(colours.size(), 1u);
}

TEST_F(ExplosivesTest, TheFireworkRampPassesThroughItsTellingColours)
{
	for (auto [entry, colour] : {std::pair{0, 0xFF00FFu},
	                             {20, 0x8700FFu},
	                             {40, 0x0100FFu},
	                             {41, 0x0001FFu},
	                             {60, 0x007CFFu},
	                             {80, 0x00FEFFu},
	                             {81, 0x00FFFCu},
	                             {100, 0x00FF80u},
	                             {120, 0x00FF00u},
	                             {121, 0x04FF00u},
	                             {140, 0x82FF00u},
	                             {159, 0xFEFF00u},
	                             {160, 0xFFFD00u},
	                             {180, 0xFF7900u},
	                             {199, 0xFF0000u}}) {
		EXPECT_EQ(FireworkColours[entry], colour) << "entry " << entry;
	}
	// One channel moves in each run, steadily in one direction.
	for (int entry = 1; entry < 200; entry++) {
		const std::uint32_t a = FireworkColours[entry - 1], b = FireworkColours[entry];
		int moved = 0;
		for (int shift : {16, 8, 0})
			moved += ((a >> shift) & 0xFF) != ((b >> shift) & 0xFF);
		EXPECT_LE(moved, 2) << "entry " << entry;
	}
}
