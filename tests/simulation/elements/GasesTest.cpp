/*
 * Checks the rules of gas and vapour elements, mostly by placing a few particles, running the
 * update of one of them directly and reading back types, fields and pressure. Calling updates by
 * hand lets a test choose which particle acts, how often and in what order. Rules that depend on
 * chance are repeated until they happen or counted over many rounds against an expected band. Rows
 * and rounds clear away what the last one left, since they share one simulation.
 */
#include "simulation/elements/ElementCalls.h"

class GasesTest : public ElementTest
{};

TEST_F(GasesTest, HydrogenBurnsNextToAFlameAndHeatsIt)
{
	// The flame's final heat depends on the mark it already carries: tmp 0 ends at 2473.15, tmp 2
	// at 3473. Burning hydrogen adds bit 1 and keeps the rest, so 0 becomes 1 and 2 becomes 3.
	for (auto [flameTmp, flameTemp] : {std::pair{0, 2473.15f}, {2, 3473.0f}}) {
		sim->Clear();
		const int hydrogen = Put(PT_H2, 300, 300);
		const int flame = Put(PT_FIRE, 302, 300);
		Part(flame).tmp = flameTmp;
		EXPECT_EQ(Update(hydrogen), 1);
		EXPECT_FLOAT_EQ(Part(flame).temp, flameTemp);
		EXPECT_EQ(Part(flame).tmp, flameTmp | 1);
		ASSERT_EQ(TypeAt(hydrogen), PT_FIRE);
		EXPECT_EQ(Part(hydrogen).tmp, 1);
		EXPECT_GE(Part(hydrogen).temp, 695.15f);
		EXPECT_LT(Part(hydrogen).temp, 695.15f + 100.0f);
	}
}

TEST_F(GasesTest, AFlameThatBurnedBothGasesEndsAsWater)
{
	const int hydrogen = Put(PT_H2, 300, 300);
	const int oxygen = Put(PT_O2, 301, 301);
	Put(PT_FIRE, 302, 300);
	// The hydrogen must already be a flame with mark 1 before the oxygen burns beside it and adds
	// 2, giving 3.
	Update(hydrogen);
	Update(oxygen);
	ASSERT_EQ(TypeAt(oxygen), PT_FIRE);
	// The oxygen's flame burned beside the hydrogen's: both marks on the hydrogen's flame.
	EXPECT_EQ(Part(hydrogen).tmp, 3);
	Part(hydrogen).life = 1;
	Run(&Element_FIRE::update, hydrogen);
	EXPECT_EQ(TypeAt(hydrogen), PT_DSTW);
}

TEST_F(GasesTest, CompressedHydrogenDoesNotBurnButStillCracksDiesel)
{
	const int hydrogen = Put(PT_H2, 300, 300);
	Put(PT_FIRE, 302, 300);
	PressureAt(300, 300) = 46.0f;
	EXPECT_EQ(Update(hydrogen), 0);
	EXPECT_EQ(TypeAt(hydrogen), PT_H2);
	// The diesel comes in only after the first update, which shows that the flame alone does
	// nothing at pressure 46.
	const int diesel = Put(PT_DESL, 299, 300);
	EXPECT_EQ(Update(hydrogen), 1);
	EXPECT_EQ(TypeAt(hydrogen), PT_OIL);
	EXPECT_EQ(TypeAt(diesel), PT_WATR);
}

TEST_F(GasesTest, WhatLightsHydrogenAndOxygen)
{
	struct Case
	{
		int gas, neighbour, tmp, ctype;
		bool burns;
	};
	// PT_LAVA lights hydrogen with ctype PT_IRON but not with PT_BMTL, and PT_PLSM lights either
	// gas with tmp 0 but not with tmp 4. The last row shows that the lava that lights hydrogen
	// leaves oxygen alone.
	for (auto [gas, neighbour, tmp, ctype, burns] :
	     {Case{PT_H2, PT_LAVA, 0, PT_BMTL, false}, Case{PT_H2, PT_LAVA, 0, PT_IRON, true},
	      Case{PT_H2, PT_PLSM, 4, 0, false}, Case{PT_H2, PT_PLSM, 0, 0, true}, Case{PT_O2, PT_PLSM, 4, 0, false},
	      Case{PT_O2, PT_PLSM, 0, 0, true}, Case{PT_O2, PT_LAVA, 0, PT_IRON, false}}) {
		sim->Clear();
		const int self = Put(gas, 300, 300);
		const int other = Put(neighbour, 301, 300);
		Part(other).tmp = tmp;
		Part(other).ctype = ctype;
		Update(self);
		EXPECT_EQ(TypeAt(self) == PT_FIRE, burns) << "gas " << gas << " neighbour " << neighbour << " tmp " << tmp;
	}
}

TEST_F(GasesTest, HotCompressedHydrogenFusesIntoNobleGas)
{
	int fused = 0;
	for (int n = 0; n < 500; n++) {
		// A fusion leaves a neutron and a photon behind, so each round starts empty; otherwise the
		// counts below would add up.
		RemoveAll();
		const int hydrogen = PutHot(PT_H2, 300, 300, 3000.0f);
		PressureAt(300, 300) = 60.0f;
		if (Update(hydrogen) != 1)
			continue;
		fused++;
		ASSERT_EQ(TypeAt(hydrogen), PT_NBLE);
		EXPECT_EQ(Part(hydrogen).tmp, 1);
		EXPECT_GE(Part(hydrogen).temp, 3000.0f + 750.0f);
		EXPECT_LE(Part(hydrogen).temp, 3000.0f + 1249.0f);
		EXPECT_FLOAT_EQ(PressureAt(300, 300), 90.0f);
		EXPECT_EQ(Count(PT_NEUT), 1);
		EXPECT_EQ(Count(PT_PHOT), 1);
	}
	// About one try in five fuses: 500 / 5 = 100. Such a count has a standard deviation of about
	// 9, so a margin of 30 rarely fails by chance.
	EXPECT_NEAR(fused, 100, 30);
}

TEST_F(GasesTest, OxygenFusesOnlyInStrongGravity)
{
	const int oxygen = PutHot(PT_O2, 300, 300, 9999.0f);
	PressureAt(300, 300) = 255.0f;
	for (int n = 0; n < 200; n++)
		Update(oxygen);
	EXPECT_EQ(TypeAt(oxygen), PT_O2);

	sim->gravityX[300 / CELL][300 / CELL] = 15.0f;
	sim->gravityY[300 / CELL][300 / CELL] = -6.0f;
	for (int n = 0; n < 200 && TypeAt(oxygen) == PT_O2; n++)
		Update(oxygen);
	sim->gravityX[300 / CELL][300 / CELL] = 0.0f;
	sim->gravityY[300 / CELL][300 / CELL] = 0.0f;
	EXPECT_EQ(TypeAt(oxygen), PT_BRMT);
	EXPECT_FLOAT_EQ(PressureAt(300, 300), 256.0f);
	EXPECT_EQ(Count(PT_GRVT), 1);
}

TEST_F(GasesTest, CarbonDioxideCarbonatesWaterAndIsUsedUp)
{
	int carbonated = 0;
	for (int n = 0; n < 1000; n++) {
		const int gas = Put(PT_CO2, 300, 300);
		const int water = Put(PT_WATR, 301, 300);
		const int result = Update(gas);
		if (TypeAt(water) == PT_CBNW) {
			carbonated++;
			EXPECT_EQ(result, 1);
			EXPECT_EQ(TypeAt(gas), 0);
		} else {
			EXPECT_EQ(TypeAt(gas), PT_CO2);
			// A gas that reacted is gone already, so only a surviving one is killed here.
			sim->KillParticle(gas);
		}
		sim->KillParticle(water);
	}
	EXPECT_NEAR(carbonated, 20, 12);
}

TEST_F(GasesTest, CarbonDioxideAlwaysSmothersFlames)
{
	int usedUp = 0;
	for (int n = 0; n < 900; n++) {
		const int gas = Put(PT_CO2, 300, 300);
		const int flame = Put(PT_FIRE, 300, 301);
		// Update returns 1 when the gas is spent, so the sum counts losses: about one in 30, or
		// 900 / 30 = 30.
		usedUp += Update(gas);
		EXPECT_EQ(TypeAt(flame), 0);
		if (TypeAt(gas))
			sim->KillParticle(gas);
	}
	EXPECT_NEAR(usedUp, 30, 15);
}

TEST_F(GasesTest, NobleGasIsMarkedWheneverItIsHotAndCrushedEnough)
{
	const int noble = PutHot(PT_NBLE, 300, 300, 5300.0f);
	PressureAt(300, 300) = 101.0f;
	Update(noble);
	// The update may also turn the gas into something else, so the particle is looked up again
	// through the map, where the slot sits above the low 8 bits.
	EXPECT_EQ(Part(sim->pmap[300][300] >> 8).tmp & 1, TypeAt(noble) == PT_NBLE ? 1 : 0);
	const int cool = PutHot(PT_NBLE, 400, 300, 5273.0f);
	PressureAt(400, 300) = 101.0f;
	Update(cool);
	EXPECT_EQ(Part(cool).tmp, 0);
}

TEST_F(GasesTest, SteamBurstsIntoFlameOnRubidiumOnlyWhenWarmAndHeatIsOn)
{
	struct Case
	{
		float temp;
		int legacy;
		bool burns;
	};
	for (auto [temp, legacy, burns] : {Case{300.0f, 0, true}, Case{285.15f, 0, false}, Case{300.0f, 1, false}}) {
		sim->Clear();
		sim->legacyHeat = legacy;
		const int steam = PutHot(PT_WTRV, 300, 300, temp);
		Put(PT_RBDM, 301, 300);
		int n = 0;
		while (n < 1000 && TypeAt(steam) == PT_WTRV) {
			Update(steam);
			n++;
		}
		EXPECT_EQ(TypeAt(steam) == PT_FIRE, burns) << "temp " << temp << " legacy " << legacy;
		if (burns) {
			EXPECT_EQ(Part(steam).life, 4);
			EXPECT_EQ(Part(steam).ctype, PT_WATR);
		}
	}
}

TEST_F(GasesTest, FogFreezesOnSolidsUnlessSparked)
{
	const int fog = Put(PT_FOG, 300, 300);
	Put(PT_GLAS, 301, 300);
	Part(fog).life = 5;
	for (int n = 0; n < 100; n++)
		Update(fog);
	EXPECT_EQ(TypeAt(fog), PT_FOG);
	// Life 5 held off freezing for the 100 updates above. A spark raises life, as the second fog
	// shows, and so keeps fog from turning to rime.
	Part(fog).life = 0;
	for (int n = 0; n < 200 && TypeAt(fog) == PT_FOG; n++)
		Update(fog);
	EXPECT_EQ(TypeAt(fog), PT_RIME);

	const int stirred = Put(PT_FOG, 400, 300);
	Put(PT_METL, 401, 300);
	sim->CreateParticle(PLACE_PLAIN, 401, 300, PT_SPRK);
	for (int n = 0; n < 20; n++)
		Update(stirred);
	EXPECT_GT(Part(stirred).life, 0);
}

TEST_F(GasesTest, BoyleGasPullsTheAirTowardItsOwnPressure)
{
	const int boyle = PutHot(PT_BOYL, 302, 302, 1000.0f); // cell (75, 75), level 10
	auto cell = [this](int cx, int cy) -> float & { return sim->pressure[cy][cx]; };
	cell(75, 75) = 20.0f; // above: the cells above and below only rise
	cell(75, 76) = 0.0f;
	cell(76, 75) = 20.0f; // beside: pulled down too
	cell(74, 75) = 0.0f;
	Update(boyle);
	EXPECT_FLOAT_EQ(cell(75, 75), 20.0f);
	// Each change is a thousandth of the gap to level 10: (10 - 0) * 0.001 = 0.01 up and (10 - 20)
	// * 0.001 = -0.01 down.
	EXPECT_FLOAT_EQ(cell(75, 76), 0.01f);
	EXPECT_FLOAT_EQ(cell(76, 75), 20.0f - 0.01f);
	EXPECT_FLOAT_EQ(cell(74, 75), 0.01f);
}

TEST_F(GasesTest, CausticGasEatsStoneButNotAcrossGlass)
{
	sim->elements[PT_STNE].Hardness = 1000; // every draw dissolves
	const int caustic = PutHot(PT_CAUS, 300, 300, 300.0f);
	const int stone = Put(PT_STNE, 302, 300);
	Update(caustic);
	EXPECT_EQ(TypeAt(stone), 0);
	EXPECT_EQ(Part(caustic).life, 74);
	EXPECT_FLOAT_EQ(Part(caustic).temp, 300.0f); // 7 * (60 - 1000) is below 0

	// The stone still has hardness 1000 and lies two pixels from the gas, as before, so only the
	// glass between them can save it.
	const int guarded = Put(PT_STNE, 400, 300);
	Put(PT_GLAS, 401, 300);
	const int other = Put(PT_CAUS, 402, 300);
	Update(other);
	EXPECT_EQ(TypeAt(guarded), PT_STNE);
}

TEST_F(GasesTest, WeakCausticGasDiesWhenItFailsToEat)
{
	const int caustic = Put(PT_CAUS, 300, 300);
	Part(caustic).life = 50;
	Put(PT_DMND, 301, 300); // hardness 0 never dissolves
	sim->elements[PT_DMND].Hardness = 0;
	EXPECT_EQ(Update(caustic), 1);
	EXPECT_EQ(TypeAt(caustic), 0);
}

TEST_F(GasesTest, CausticGasMakesRefrigerantOfCompressedGas)
{
	const int caustic = Put(PT_CAUS, 300, 300);
	const int gas = Put(PT_GAS, 301, 300);
	PressureAt(301, 300) = 3.5f;
	Update(caustic);
	EXPECT_EQ(TypeAt(caustic), PT_RFRG);
	EXPECT_EQ(TypeAt(gas), PT_RFRG);
}

TEST_F(GasesTest, SmokeIsADarkHaze)
{
	Particle smoke{};
	smoke.type = PT_SMKE;
	const Look look = Draw(smoke);
	EXPECT_EQ(look.result, 1);
	EXPECT_EQ(look.pixelMode, int(FIRE_BLEND));
	EXPECT_EQ(look.firea, 75);
	EXPECT_EQ(look.firer, 55);
}
