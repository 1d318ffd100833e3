/*
 * Sets up a few particles by hand and drives one of them through its element's update until a
 * reaction has happened. Many reactions depend on a random draw, so such updates are repeated up
 * to a limit that ends the test if nothing happens. Air is frozen, gravity is off and whole frames
 * are not run, which keeps the neighbours where they were put. The expected values read the fields
 * each liquid uses as its store: life for acid, tmp for gel and mercury, tmp2 for the type a virus
 * replaced.
 */
#include "simulation/GraphicsContext.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <memory>

// Acid eating what it touches, virus spreading and being cured, gel soaking up water,
// mercury changing volume.

class ReactiveLiquidsTest : public WorldTest
{
protected:
	void SetUp() override
	{
		// Tests with several rounds call this again in mid-test to begin each one in a fresh
		// world; slots from before are then no longer valid.
		ResetWithFrozenAir();
		sim->gravityMode = GRAVITY_OFF;
	}

	int Update(int i)
	{
		const Particle &part = Part(i);
		// A result of 1 tells the caller that the particle is gone, as the weak acid shows.
		return sim->elements[part.type].Update(*sim, i, PixelOf(part.x), PixelOf(part.y), 0, 0, sim->parts, sim->pmap);
	}
};

TEST_F(ReactiveLiquidsTest, AcidEatsByHardnessAndHeatsUpAsItWeakens)
{
	const int acid = Put(PT_ACID, 200, 200);
	const int dust = Put(PT_DUST, 201, 200);    // Hardness 30
	const int diamond = Put(PT_DMND, 199, 200); // Hardness 0: immune
	// Stopping as soon as the dust is gone means exactly one bite is measured: life falls from 75
	// to 74, and the temperature rises by 7 * 30 = 210 to 505.15 K.
	for (int k = 0; k < 500 && TypeAt(dust) == PT_DUST; k++)
		Update(acid);
	EXPECT_EQ(TypeAt(dust), 0);
	EXPECT_EQ(TypeAt(diamond), PT_DMND);
	EXPECT_EQ(Part(acid).life, 74);
	EXPECT_FLOAT_EQ(Part(acid).temp, 295.15f + 7 * (60 - 30));
}

TEST_F(ReactiveLiquidsTest, WeakAcidDiesAtTheFirstFailedBite)
{
	const int acid = Put(PT_ACID, 200, 200);
	Put(PT_DMND, 201, 200);
	// At life 75 acid outlasts a diamond beside it, as in the test above; at 50 the first failure
	// kills it.
	Part(acid).life = 50;
	EXPECT_EQ(Update(acid), 1);
	EXPECT_EQ(TypeAt(acid), 0);
}

TEST_F(ReactiveLiquidsTest, GlassBetweenAcidAndItsPreyShieldsThePrey)
{
	const int acid = Put(PT_ACID, 200, 200);
	Put(PT_GLAS, 201, 200);
	const int dust = Put(PT_DUST, 202, 200);
	// With its usual hardness the glass could be eaten during the 500 updates, and the dust would
	// lose its shield.
	sim->elements[PT_GLAS].Hardness = 0; // the glass itself is left alone here
	for (int k = 0; k < 500; k++)
		Update(acid);
	EXPECT_EQ(TypeAt(dust), PT_DUST);
	EXPECT_EQ(Part(acid).life, 75);
}

TEST_F(ReactiveLiquidsTest, AcidAndGunpowderBurnTogether)
{
	const int acid = Put(PT_ACID, 200, 200);
	// Two pixels away with an empty pixel between: acid reaches that far, and this reaction needs
	// a single update.
	const int gunpowder = Put(PT_GUNP, 200, 202);
	Update(acid);
	EXPECT_EQ(TypeAt(acid), PT_FIRE);
	EXPECT_EQ(TypeAt(gunpowder), PT_FIRE);
	EXPECT_EQ(Part(acid).life, 4);
	EXPECT_EQ(Part(gunpowder).life, 4);
}

TEST_F(ReactiveLiquidsTest, VirusInfectsAndSoapCuresItBackIntoWhatItWas)
{
	const int virus = Put(PT_VIRS, 200, 200);
	const int spawn = Put(PT_SPAWN, 201, 200);
	sim->player.spawnMarker = spawn;
	for (int k = 0; k < 200 && TypeAt(spawn) == PT_SPAWN; k++)
		Update(virus);
	ASSERT_NE(TypeAt(spawn), PT_SPAWN);
	// The victim remembers its old type in tmp2, which the cure reads to turn it back.
	EXPECT_EQ(Part(spawn).tmp2, PT_SPAWN);
	EXPECT_FLOAT_EQ(Part(spawn).pavg1, 251.0f);
	EXPECT_EQ(sim->player.spawnMarker, -1); // a spawn point infected is no spawn point

	// Soap next to the victim starts its cure, which ends in its old type.
	Put(PT_SOAP, 202, 200);
	// Left alive, the virus could infect the spawn point again once it was cured.
	sim->KillParticle(virus);
	for (int k = 0; k < 100 && TypeAt(spawn) != PT_SPAWN; k++)
		Update(spawn);
	EXPECT_EQ(TypeAt(spawn), PT_SPAWN);
	EXPECT_EQ(sim->player.spawnMarker, spawn);
}

TEST_F(ReactiveLiquidsTest, ACuredVirusBecomesAFighterOnlyWhenARecordIsFree)
{
	for (bool recordsLeft : {true, false}) {
		SetUp();
		for (int k = 0; k < MAX_FIGHTERS; k++)
			sim->fighters[k].spawned = !recordsLeft;
		// The count is kept in step with the flags, so the records look full or free whichever of
		// the two is consulted.
		sim->fighterCount = recordsLeft ? 0 : MAX_FIGHTERS;
		const int virus = Put(PT_VIRS, 200, 200);
		Part(virus).tmp2 = PT_FIGH;
		// A pavg0 above zero puts the virus in the middle of its cure, so no soap is needed here.
		Part(virus).pavg0 = 1.0f;
		for (int k = 0; k < 100 && TypeAt(virus) == PT_VIRS; k++)
			Update(virus);
		if (recordsLeft) {
			EXPECT_EQ(TypeAt(virus), PT_FIGH);
			ASSERT_GE(Part(virus).tmp, 0);
			ASSERT_LT(Part(virus).tmp, MAX_FIGHTERS);
			EXPECT_TRUE(sim->fighters[Part(virus).tmp].spawned);
		} else
			EXPECT_EQ(TypeAt(virus), 0);
	}
}

TEST_F(ReactiveLiquidsTest, ACuredVirusWhoseStoredTypeIsNoElementDisappears)
{
	// Zero is the empty type and the others lie outside the element numbers, so none may be turned
	// into a particle.
	for (int stored : {0, -3, 256, 100000}) {
		SetUp();
		const int virus = Put(PT_VIRS, 200, 200);
		Part(virus).tmp2 = stored;
		Part(virus).pavg0 = 1.0f;
		for (int k = 0; k < 100 && TypeAt(virus) == PT_VIRS; k++)
			Update(virus);
		EXPECT_EQ(TypeAt(virus), 0) << stored;
	}
}

TEST_F(ReactiveLiquidsTest, DryGelSoaksUpWaterAndTurnsBlue)
{
	const int gel = Put(PT_GEL, 200, 200);
	const int water = Put(PT_WATR, 201, 200);
	Update(gel); // a dry gel absorbs at every draw
	EXPECT_EQ(TypeAt(water), 0);
	EXPECT_EQ(Part(gel).tmp, 1);

	const auto gfx = std::make_unique<GraphicsContext>();
	int mode = 0, a = 255, r = 0, g = 0, b = 0, fa = 0, fr = 0, fg = 0, fb = 0;
	Part(gel).tmp = 100;
	Element_GEL::graphics(*gfx, Part(gel), 0, 0, mode, a, r, g, b, fa, fr, fg, fb);
	// With tmp at 100 the integer divisions give 185, 115 and 173, so the colour is 70, 71, 173.
	EXPECT_EQ(r, 255 - 22300 / 120);
	EXPECT_EQ(g, 186 - 13800 / 120);
	EXPECT_EQ(b, 20800 / 120);
}

TEST_F(ReactiveLiquidsTest, HotMercurySpillsItsStoreAndColdMercuryBelowZeroTakesNeighboursIn)
{
	const int hot = Put(PT_MERC, 200, 200);
	Part(hot).temp = 9999.0f;
	Part(hot).tmp = 3;
	Update(hot);
	EXPECT_EQ(Part(hot).tmp, 0);
	// The store of 3 became three new particles beside the original, all in one update.
	EXPECT_EQ(Count(PT_MERC), 4);

	SetUp();
	const int cold = Put(PT_MERC, 200, 200);
	const int other = Put(PT_MERC, 201, 200);
	Part(cold).temp = -1.0f; // written by an outside edit: counts as 0 K
	for (int k = 0; k < 50 && TypeAt(other) == PT_MERC; k++)
		Update(cold);
	EXPECT_EQ(TypeAt(other), 0);
	// Each particle starts with a store of 10. Taking the other in adds its store and the particle
	// itself: 10 + 10 + 1 = 21.
	EXPECT_EQ(Part(cold).tmp, 21);
}
