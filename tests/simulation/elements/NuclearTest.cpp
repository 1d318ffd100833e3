#include "simulation/WorldFixture.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"

#include <limits>
#include <vector>

// Radioactive matter: fission spreading through plutonium, heavy water bursting and
// storing its amount, singularities bursting.

class NuclearTest : public WorldTest
{
protected:
	void Fill(int type, int x0, int y0, int w, int h)
	{
		for (int x = x0; x < x0 + w; x++)
			for (int y = y0; y < y0 + h; y++)
				Put(type, x, y);
	}
};

TEST_F(NuclearTest, NeutronsSetOffAChainReactionInPlutonium)
{
	// Still air keeps the pressure each split releases where it was released.
	ResetWithFrozenAir();
	sim->gravityMode = GRAVITY_OFF;
	Fill(PT_PLUT, 300, 300, 80, 80);
	const int plutonium = Count(PT_PLUT);
	for (int k = 0; k < 3; k++)
		sim->CreateParticle(PLACE_FORCED, 340 + k, 340, PT_NEUT);

	int peak = 0;
	for (int frame = 0; frame < 300; frame++) {
		Step();
		peak = std::max(peak, Count(PT_NEUT));
	}

	// Each split makes a neutron of its own, and the pressure it releases makes the rest
	// of the plutonium split sooner: the neutrons multiply far beyond the three.
	EXPECT_GT(peak, 100);
	EXPECT_LT(Count(PT_PLUT), plutonium - 100);
}

TEST_F(NuclearTest, PlutoniumWithoutNeutronsOrPressureStaysPut)
{
	ResetWithFrozenAir();
	sim->gravityMode = GRAVITY_OFF;
	Fill(PT_PLUT, 300, 300, 40, 40);
	Step(200);
	EXPECT_EQ(Count(PT_PLUT), 1600);
	EXPECT_EQ(Count(PT_NEUT), 0);
}

TEST_F(NuclearTest, AFusionBurstMakesOneParticleForEveryFiftyUnitsUpTo340)
{
	struct Case
	{
		int amount, particles;
	};
	for (const Case c : {Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{17000, 340}, Case{INT_MAX, 340}, Case{-5, 1}}) {
		ResetWithFrozenAir();
		Element_NEUT::FusionBurst(*sim, c.amount, 200, 200, 1234.0f, PT_NEUT);
		EXPECT_EQ(Count(PT_NEUT), c.particles) << c.amount;
		EXPECT_FLOAT_EQ(PressureAt(200, 200), 6.0f * c.particles) << c.amount;
		EXPECT_FLOAT_EQ(Part(0).temp, 1234.0f);
	}
}

TEST_F(NuclearTest, AFusionCollapseStopsWhenNoSlotIsLeftButTheAirTakesTheWholeCount)
{
	ResetWithFrozenAir();
	// Every slot but two is taken.
	sim->freeHead = NPART - 2;
	sim->parts[NPART - 2].life = NPART - 1;
	sim->parts[NPART - 1].life = -1;

	Element_PROT::FusionCollapse(*sim, 17000, 200, 200, 300.0f, PT_PROT);

	EXPECT_EQ(sim->freeHead, -1);
	EXPECT_EQ(sim->parts[NPART - 2].type, PT_PROT);
	EXPECT_EQ(sim->parts[NPART - 1].type, PT_PROT);
	EXPECT_FLOAT_EQ(PressureAt(200, 200), -6.0f * 340);
}

TEST_F(NuclearTest, StoredCapacityFollowsTheTemperatureHeldToItsRange)
{
	struct Case
	{
		float temp;
		int draw, capacity;
	};
	constexpr float nan = std::numeric_limits<float>::quiet_NaN();
	const Case cases[] = {
	    {9999.0f, 0, 0},
	    {0.0f, 0, 9999},
	    {295.15f, 0, 33},
	    {295.15f, 295, 32},
	    // Outside 0..9999 K (an outside edit) counts as the nearest limit, NaN as 0 K.
	    {-1.0f, 7, 9999},
	    {-5000.0f, 0, 9999},
	    {1e30f, 0, 0},
	    {nan, 3, 9999},
	};
	for (const Case &c : cases)
		EXPECT_EQ(StoredCapacity(c.temp, c.draw), c.capacity) << c.temp << " " << c.draw;
}

TEST_F(NuclearTest, HeavyWaterBelowZeroKelvinAbsorbsAsAtZero)
{
	ResetWithFrozenAir();
	sim->gravityMode = GRAVITY_OFF;
	const int a = Put(PT_DEUT, 200, 200);
	const int b = Put(PT_DEUT, 201, 200);
	Part(a).temp = -1.0f;
	Part(a).life = 10;
	Part(b).life = 3;
	for (int k = 0; k < 50 && TypeAt(b) == PT_DEUT; k++)
		Element_DEUT::update(*sim, a, 200, 200, 0, 0, sim->parts, sim->pmap);
	EXPECT_EQ(TypeAt(b), 0);
	EXPECT_EQ(Part(a).life, 14);
}

TEST_F(NuclearTest, HotHeavyWaterSpillsItsAmountIntoNewParticles)
{
	ResetWithFrozenAir();
	sim->gravityMode = GRAVITY_OFF;
	const int a = Put(PT_DEUT, 200, 200);
	Part(a).temp = 9999.0f;
	Part(a).life = 5;
	Element_DEUT::update(*sim, a, 200, 200, 0, 0, sim->parts, sim->pmap);
	// Capacity 0: each unit it held becomes a particle of its own around it.
	EXPECT_EQ(Count(PT_DEUT), 6);
	EXPECT_EQ(Part(a).life, 0);
	for (int i = 0; i <= sim->lastActiveIndex; i++)
		if (TypeAt(i) == PT_DEUT) {
			EXPECT_EQ(Part(i).life, 0);
			EXPECT_EQ(Part(i).temp, 9999.0f);
		}
}

TEST_F(NuclearTest, ASingularityBurstsIntoEnergyByTheSquareOfItsCatch)
{
	struct Case
	{
		int caught, particles;
	};
	for (const Case c : {Case{7, 0}, Case{80, 314}, Case{-80, 314}, Case{256, 3019}, Case{INT_MIN, 3019}}) {
		ResetWithFrozenAir();
		const int s = Put(PT_SING, 200, 200);
		Part(s).life = 0;
		Part(s).tmp = c.caught;
		EXPECT_EQ(Element_SING::update(*sim, s, 200, 200, 0, 0, sim->parts, sim->pmap), 1);
		EXPECT_EQ(Count(PT_SING), 0);
		EXPECT_EQ(Count(PT_PHOT) + Count(PT_NEUT) + Count(PT_ELEC), c.particles) << c.caught;
	}
}

TEST_F(NuclearTest, AntimatterAnnihilatesThreeNeighboursAndDiesAtTheFourth)
{
	ResetWithFrozenAir();
	const int a = Put(PT_AMTR, 200, 200);
	Put(PT_DUST, 199, 199);
	Put(PT_DMND, 199, 200);
	Put(PT_STNE, 200, 201);
	Put(PT_IRON, 201, 201);
	EXPECT_EQ(Element_AMTR::update(*sim, a, 200, 200, 0, 0, sim->parts, sim->pmap), 0);
	EXPECT_EQ(Part(a).life, 3);
	EXPECT_EQ(TypeOn(199, 200), PT_DMND);
	EXPECT_EQ(TypeOn(199, 199) + TypeOn(200, 201) + TypeOn(201, 201), 0);
	EXPECT_FLOAT_EQ(PressureAt(200, 200), -6.0f);

	const int dust = Put(PT_DUST, 201, 199);
	EXPECT_EQ(Element_AMTR::update(*sim, a, 200, 200, 0, 0, sim->parts, sim->pmap), 1);
	EXPECT_EQ(TypeAt(a), 0);
	EXPECT_EQ(TypeAt(dust), PT_DUST);
}

TEST_F(NuclearTest, ASpawnPointThatAntimatterTurnsIntoLightIsNoLongerTheSpawnPoint)
{
	bool replaced = false;
	for (unsigned int seed = 1; seed < 200 && !replaced; seed++) {
		ResetWithFrozenAir();
		SeedRandom(seed);
		const int antimatter = Put(PT_AMTR, 200, 200);
		const int spawn = Put(PT_SPAWN, 201, 200);
		sim->player.spawnMarker = spawn;
		Element_AMTR::update(*sim, antimatter, 200, 200, 0, 0, sim->parts, sim->pmap);
		// Destroyed or replaced by a photon in its own slot: either way the marker goes.
		EXPECT_NE(TypeAt(spawn), PT_SPAWN);
		EXPECT_EQ(sim->player.spawnMarker, -1);
		replaced = TypeAt(spawn) == PT_PHOT;
	}
	EXPECT_TRUE(replaced);
}

TEST_F(NuclearTest, CalmVibraniumStoresHeatAndExplodesIntoExoticMatterAtTheEndOfItsCount)
{
	ResetWithFrozenAir();
	const int v = Put(PT_VIBR, 200, 200);
	Part(v).temp = 300.0f;
	Element_VIBR::update(*sim, v, 200, 200, 0, 0, sim->parts, sim->pmap);
	EXPECT_EQ(Part(v).tmp, 1);
	EXPECT_FLOAT_EQ(Part(v).temp, 297.0f);

	Part(v).tmp = 1001;
	Element_VIBR::update(*sim, v, 200, 200, 0, 0, sim->parts, sim->pmap);
	EXPECT_EQ(Part(v).life, 750);

	Part(v).life = 1;
	EXPECT_EQ(Element_VIBR::update(*sim, v, 200, 200, 0, 0, sim->parts, sim->pmap), 1);
	EXPECT_EQ(TypeAt(v), PT_EXOT);
	EXPECT_FLOAT_EQ(Part(v).temp, 9000.0f);
	EXPECT_FLOAT_EQ(PressureAt(200, 200), 50.0f);
}

TEST_F(NuclearTest, OverloadedExoticMatterTurnsIntoWarpUnlessExcited)
{
	struct Case
	{
		int life, type;
	};
	for (const Case c : {Case{1000, PT_WARP}, Case{1500, PT_EXOT}}) {
		ResetWithFrozenAir();
		const int e = Put(PT_EXOT, 200, 200);
		Part(e).life = c.life;
		Part(e).tmp = 10;
		Part(e).tmp2 = 6002; // 6001 after this frame's loss
		Element_EXOT::update(*sim, e, 200, 200, 0, 0, sim->parts, sim->pmap);
		EXPECT_EQ(TypeAt(e), c.type) << c.life;
		EXPECT_EQ(Part(e).tmp2, 10000) << c.life;
	}
}

// Warp takes a neighbour's position as it stands, and a script may have moved that neighbour anywhere since the map
// was made. Carried outside the updated area, the warp goes, as any particle there does: even in loop mode, where its
// move would wrap it back in, and where a flowing warp would look for its flow on rows outside the map.
TEST_F(NuclearTest, WarpCarriedOutsideTheUpdatedAreaByItsTradeGoes)
{
	for (const int edge : {EDGE_VOID, EDGE_LOOP}) {
		ResetWithFrozenAir();
		sim->edgeMode = edge;
		sim->elements[PT_WARP].Falldown = 2; // a script made it flow
		const int warp = Put(PT_WARP, 100, 100);
		Part(warp).life = 1000;
		Part(warp).vy = 0.5f;
		std::vector<int> neighbours;
		for (int dx = -1; dx <= 1; dx++)
			for (int dy = -1; dy <= 1; dy++)
				if (dx || dy)
					neighbours.push_back(Put(PT_BRCK, 100 + dx, 100 + dy));
		sim->BeginFrame();
		for (const int n : neighbours)
			Part(n).y = 5000.0f;
		sim->StepParticles(0, NPART);
		sim->EndFrame();
		EXPECT_EQ(TypeAt(warp), 0) << "edge mode " << edge;
	}
}
