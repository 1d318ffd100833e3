/*
 * Sets one particle beside another, tries a move and checks both the returned value and what
 * became of the two. Most tests go through MoveRightInto or call AttemptMove directly; the pipe
 * test goes through MovePhase. A particle is followed by its slot, which can still be read after
 * the move: a type of 0 there means it is gone. Cases that reuse the same cells reset the world
 * first, and outcomes that depend on chance are tried repeatedly up to a limit.
 */
#include "simulation/MovePhase.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementList.h"

#include <climits>
#include <cmath>

namespace
{
// The low 30 bits, all set.
constexpr int white = 0x3FFFFFFF;

class CollisionsTest : public WorldTest
{
protected:
	// A mover at (100, 100) and an occupant at (101, 100); the mover's slot, after the move to the right.
	struct Meeting
	{
		int mover, occupant, result;
	};
	// The occupant is placed and prepared before the mover exists, so prepare can set up its state
	// but can't touch the mover. It is a plain function pointer, so the lambdas passed in can't
	// capture anything.
	Meeting MoveRightInto(int moverType, int occupantType, void (*prepare)(Particle &occupant) = nullptr)
	{
		const int occupant = sim->CreateParticle(PLACE_FORCED, 101, 100, occupantType);
		if (prepare)
			prepare(Part(occupant));
		const int mover = sim->CreateParticle(PLACE_FORCED, 100, 100, moverType);
		return {mover, occupant, sim->AttemptMove(mover, 100, 100, 101, 100)};
	}
};

TEST_F(CollisionsTest, EnergyTurnsIntoWhatItsOccupantMakesOfIt)
{
	// The last type is what the mover turns into; in every case here the move itself is allowed
	// and returns 1.
	struct Case
	{
		int mover, occupant, becomes;
		void (*prepare)(Particle &);
	};
	for (auto [mover, occupant, becomes, prepare] : {
	         Case{PT_ELEC, PT_GLOW, PT_PHOT, nullptr},
	         Case{PT_PROT, PT_INVIS, PT_NEUT, nullptr},
	         Case{PT_PHOT, PT_INVIS, PT_NEUT, nullptr},
	         Case{PT_PHOT, PT_BIZR, PT_ELEC, nullptr},
	         Case{PT_PHOT, PT_GPMP, PT_GRVT, [](Particle &p) { p.life = 0; }},
	         Case{PT_PHOT, PT_H2, PT_PROT, nullptr},
	     }) {
		ResetWorld();
		const auto meeting = MoveRightInto(mover, occupant, prepare);
		EXPECT_EQ(meeting.result, 1) << mover << " into " << occupant;
		EXPECT_EQ(TypeAt(meeting.mover), becomes) << mover << " into " << occupant;
	}
}

TEST_F(CollisionsTest, LightSplitsHydrogenIntoAProtonAndAnElectron)
{
	const auto meeting = MoveRightInto(PT_PHOT, PT_H2);
	EXPECT_EQ(TypeAt(meeting.mover), PT_PROT);
	EXPECT_EQ(Part(meeting.mover).tmp2, 1);
	EXPECT_EQ(TypeAt(meeting.occupant), PT_ELEC);
	// The former hydrogen is now found in the photons map, at its own cell; the map is indexed row
	// first.
	EXPECT_EQ(sim->photons[100][101], MapEntryFor(meeting.occupant, PT_ELEC));
}

TEST_F(CollisionsTest, ElectronsThatMeetGlowBecomeWhiteLight)
{
	const auto meeting = MoveRightInto(PT_ELEC, PT_GLOW);
	EXPECT_EQ(Part(meeting.mover).ctype, white);
	// The entry is still at the starting cell, under the new type: an allowed move has not shifted
	// the particle's map entry by the time AttemptMove returns.
	EXPECT_EQ(sim->photons[100][100], MapEntryFor(meeting.mover, PT_PHOT));
}

TEST_F(CollisionsTest, AbsorbersSwallowWhatEntersThem)
{
	struct Case
	{
		int mover, occupant;
	};
	for (auto [mover, occupant] : {Case{PT_DUST, PT_BHOL}, Case{PT_PHOT, PT_NBHL}, Case{PT_ELEC, PT_DEUT},
	                               Case{PT_ANAR, PT_WHOL}, Case{PT_PHOT, PT_VIBR}, Case{PT_NEUT, PT_MERC}}) {
		ResetWorld();
		const auto meeting = MoveRightInto(mover, occupant);
		// A swallowed mover also returns 0, so the result alone does not tell it from one that was
		// merely stopped; the type has to be checked as well.
		EXPECT_EQ(meeting.result, 0) << mover << " into " << occupant;
		EXPECT_EQ(TypeAt(meeting.mover), 0) << mover << " into " << occupant;
		EXPECT_EQ(TypeAt(meeting.occupant), occupant);
	}
}

TEST_F(CollisionsTest, WhatAbsorbersSwallowLeavesItsMarkOnThem)
{
	const auto hole = MoveRightInto(PT_DUST, PT_BHOL, [](Particle &p) { p.temp = 1000; });
	EXPECT_FLOAT_EQ(Part(hole.occupant).temp, 1000 + sim->elements[PT_DUST].Temperature / 2);

	ResetWorld();
	const auto deuterium = MoveRightInto(PT_ELEC, PT_DEUT);
	EXPECT_EQ(Part(deuterium.occupant).life, 11);
	EXPECT_EQ(Part(deuterium.occupant).temp, 0);

	ResetWorld();
	const auto vibranium = MoveRightInto(PT_PHOT, PT_VIBR, [](Particle &p) { p.tmp = 5; });
	// One photon adds 20 to the charge.
	EXPECT_EQ(Part(vibranium.occupant).tmp, 25);

	// Vibranium that a save left charged to the brim takes in light and stays full.
	ResetWorld();
	// Adding 20 here would overflow an int, so the charge has to stop at INT_MAX.
	const auto full = MoveRightInto(PT_PHOT, PT_VIBR, [](Particle &p) { p.tmp = INT_MAX - 1; });
	EXPECT_EQ(Part(full.occupant).tmp, INT_MAX);
	EXPECT_EQ(TypeAt(full.mover), 0);
}

TEST_F(CollisionsTest, SomeMoversRefuseMovesTheyCouldMake)
{
	// Concrete does not slide off a concrete column, though it could sink through the water beside it.
	Put(PT_CNCT, 100, 101);
	Put(PT_WATR, 101, 101);
	const int concrete = Put(PT_CNCT, 100, 100);
	EXPECT_EQ(sim->AttemptMove(concrete, 100, 100, 101, 101), 0);

	const int bomb = Put(PT_GBMB, 200, 100);
	Part(bomb).life = 1;
	// The refused attempt leaves the bomb where it was, so the same move can be asked for again
	// once life is 0.
	EXPECT_EQ(sim->AttemptMove(bomb, 200, 100, 200, 101), 0);
	Part(bomb).life = 0;
	EXPECT_EQ(sim->AttemptMove(bomb, 200, 100, 200, 101), 1);
}

TEST_F(CollisionsTest, AnUnpoweredEholeKeepsWhatIsInside)
{
	// Wall cells are 4 pixels wide, so cell 25 covers 100 to 103: x = 102 is still within the hole
	// and 104 is in the next cell.
	sim->wallMap[25][25] = WL_EHOLE;
	const int water = sim->CreateParticle(PLACE_FORCED, 101, 101, PT_WATR);
	EXPECT_EQ(sim->AttemptMove(water, 101, 101, 102, 101), 1) << "within the hole";
	EXPECT_EQ(sim->AttemptMove(water, 101, 101, 104, 101), 0) << "out of the hole";
	sim->electricMap[25][25] = 10;
	EXPECT_EQ(sim->AttemptMove(water, 101, 101, 104, 101), 1) << "powered, it lets go";
}

TEST_F(CollisionsTest, AHeavyHitCutsWoodToSawdust)
{
	// The mover is refused at both speeds; only the wood tells them apart, and the limit lies
	// somewhere between 4 and 6.
	for (auto [speed, becomes] : {std::pair{6.0f, PT_SAWD}, {4.0f, PT_WOOD}}) {
		ResetWorld();
		const int wood = Put(PT_WOOD, 101, 100);
		const int stone = Put(PT_DMND, 100, 100);
		Part(stone).vx = speed;
		EXPECT_EQ(sim->AttemptMove(stone, 100, 100, 101, 100), 0);
		EXPECT_EQ(TypeAt(wood), becomes) << "speed " << speed;
	}
}

TEST_F(CollisionsTest, LightStoppedByMatterSharesItsHeat)
{
	for (int legacyHeat : {0, 1}) {
		ResetWorld();
		sim->legacyHeat = legacyHeat;
		const int metal = Put(PT_METL, 101, 100);
		const int photon = sim->CreateParticle(PLACE_FORCED, 100, 100, PT_PHOT);
		Part(metal).temp = 300;
		Part(photon).temp = 900;
		EXPECT_EQ(sim->AttemptMove(photon, 100, 100, 101, 100), 0);
		// Both end at the mean, (300 + 900) / 2 = 600; with legacy heat the metal keeps its 300.
		const float expected = legacyHeat ? 300 : 600;
		EXPECT_FLOAT_EQ(Part(metal).temp, expected) << "legacy heat " << legacyHeat;
	}
}

TEST_F(CollisionsTest, APortalStoresLightByChannelAndDirection)
{
	const auto meeting = MoveRightInto(PT_PHOT, PT_PRTI);
	EXPECT_EQ(meeting.result, 0);
	// At 295.15 K the portal is on channel 3; light arriving from the left is stored in the direction of its
	// origin, (-1, 0), which is direction 7.
	EXPECT_EQ(Part(meeting.occupant).tmp, 3);
	// The photon sits in the first place for that channel and direction, and the mover's slot is
	// empty, so the light was handed over and not copied.
	EXPECT_EQ(sim->portalBuffer[3][7][0].type, PT_PHOT);
	EXPECT_EQ(TypeAt(meeting.mover), 0);
}

TEST_F(CollisionsTest, AnEmptyPipeCatchesTheLightThatHitsIt)
{
	const int pipe = Put(PT_PIPE, 101, 100);
	const int photon = Put(PT_PHOT, 100, 100);
	Part(photon).vx = 1;
	Part(photon).vy = 0;
	Part(photon).ctype = 0x3F;
	sim->MovePhase(photon, PT_PHOT, 100, 100, 0, 0, 8);
	EXPECT_EQ(TypeAt(photon), 0);
	// The low byte of tmp names what the pipe carries, and pavg1 takes over the photon's ctype.
	EXPECT_EQ(Part(pipe).tmp & 0xFF, PT_PHOT);
	EXPECT_EQ(Part(pipe).pavg1, 0x3F);
}

TEST_F(CollisionsTest, GlowExcitedByLightGivesOffASecondPhoton)
{
	// One draw in thirty excites the glow; the second draw picks the side the new photon appears on.
	for (int x = 90; x <= 110; x++)
		for (int y = 95; y <= 105; y++)
			Put(PT_GLOW, x, y);
	// Counted before any photon is fired, so the one extra at the end can only be the one the glow
	// gave off.
	const int before = Count(PT_PHOT);
	int excited = 0;
	// With one chance in thirty, 300 attempts all fail only about once in 26,000 runs.
	for (int attempt = 0; attempt < 300 && !excited; attempt++) {
		const int photon = sim->CreateParticle(PLACE_FORCED, 99, 100, PT_PHOT);
		Part(photon).vx = 1;
		Part(photon).vy = 0;
		sim->AttemptMove(photon, 99, 100, 100, 100);
		excited = Part(SlotOf(sim->pmap[100][100])).life == 120;
		// Each fired photon is removed, the successful one included, or it would spoil the count.
		sim->KillParticle(photon);
	}
	ASSERT_TRUE(excited);
	EXPECT_EQ(Count(PT_PHOT), before + 1);
}

TEST_F(CollisionsTest, C5HoldsOneBeamAndSendsTheNextOffWhereTheFirstCameFrom)
{
	const int holder = Put(PT_C5, 101, 100);
	const int first = sim->CreateParticle(PLACE_FORCED, 100, 100, PT_PHOT);
	Part(first).ctype = 0x3FC0;
	Part(first).vx = 1;
	Part(first).vy = 0;
	// Returns 1 even though the beam is taken in and its slot emptied.
	ASSERT_EQ(sim->AttemptMove(first, 100, 100, 101, 100), 1);
	Particle &c5 = Part(holder);
	EXPECT_EQ(TypeAt(first), 0) << "the first beam is held";
	EXPECT_EQ(c5.ctype, 0x3FC0);
	EXPECT_EQ(c5.life, 1);
	EXPECT_EQ(c5.tmp, 255) << "its velocity (1, 0), scaled by 255 in the low half";

	// The second beam shares bands with the first: it turns by the stored velocity and keeps its speed.
	const int second = sim->CreateParticle(PLACE_FORCED, 100, 100, PT_PHOT);
	// 0x3FC0 and 0xFC0 have the bits of 0xFC0 in common; these come out shifted down by six, as
	// 0x3F.
	Part(second).ctype = 0xFC0;
	Part(second).vx = 0;
	Part(second).vy = 2;
	ASSERT_EQ(sim->AttemptMove(second, 100, 100, 101, 100), 1);
	EXPECT_EQ(Part(second).ctype, 0xFC0 >> 6);
	// The velocities (1, 0) and (0, 2) add up to (1, 2), of length sqrt(5), which is then scaled
	// to the second beam's speed of 2: about (0.89, 1.79).
	EXPECT_FLOAT_EQ(Part(second).vx, 2 * (1 / std::sqrt(5.0f)));
	EXPECT_FLOAT_EQ(Part(second).vy, 2 * (2 / std::sqrt(5.0f)));
	// The holder is empty again and keeps nothing of either beam.
	EXPECT_EQ(c5.life, 0);
	EXPECT_EQ(c5.ctype, 0);
}

TEST_F(CollisionsTest, FastNeutronsInGlassGiveOffBlueLight)
{
	for (auto [speed, glows] : {std::pair{2.0f, true}, {1.0f, false}}) {
		ResetWorld();
		Put(PT_GLAS, 100, 100);
		Put(PT_GLAS, 101, 100);
		int light = -1;
		// The light comes by chance, so the fast neutron gets up to 200 tries. At speed 1 all 200
		// run and none may give light.
		for (int attempt = 0; attempt < 200 && light < 0; attempt++) {
			const int neutron = sim->CreateParticle(PLACE_FORCED, 100, 100, PT_NEUT);
			Part(neutron).vx = speed;
			Part(neutron).vy = 0;
			EXPECT_EQ(sim->AttemptMove(neutron, 100, 100, 101, 100), 1);
			// Removed before the map is read, so an entry left in the cell is the new light and
			// not the neutron.
			sim->KillParticle(neutron);
			if (sim->photons[100][100])
				light = SlotOf(sim->photons[100][100]);
		}
		EXPECT_EQ(light >= 0, glows) << "speed " << speed;
		if (light >= 0) {
			EXPECT_EQ(TypeAt(light), PT_PHOT);
			EXPECT_EQ(Part(light).ctype, 0xF80);
			EXPECT_NEAR(std::hypot(Part(light).vx, Part(light).vy), 1.269f, 1e-5);
			// The absolute value accepts light on either side of the path; a slope of 2.5 at speed
			// 1.269 means about 0.47 along x and 1.18 along y.
			EXPECT_NEAR(std::fabs(Part(light).vy / Part(light).vx), 2.5f, 1e-4) << "at an angle to the path";
		}
	}
}
} // namespace
