/*
 * Creates, replaces, changes and kills particles in a simulated world and checks the bookkeeping
 * that must stay in step with them. A slot number given to CreateParticle replaces the particle
 * there, while the PLACE_ values leave the choice of slot to the simulation; -1 means that none
 * was made. Unused slots form a chain that starts at freeHead and is linked through the life
 * field. The maps lead from a pixel back to a slot, and the element counts and the player and
 * fighter records follow changes and removals too.
 */
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementClasses.h"

#include <cmath>
#include <limits>

TEST_F(WorldTest, CreationOutsideTheWorldOrOfNoElementMakesNothing)
{
	struct Case
	{
		int slot, x, y, type;
	};
	// Type 257 is 256 + 1, and 1 is the number of PT_DUST, so a type cut to eight bits would pass
	// for dust. Type 0 is refused in forced placing too.
	for (auto [slot, x, y, type] :
	     {Case{PLACE_PLAIN, 1600, 10, PT_DUST}, Case{PLACE_PLAIN, 10, -1, PT_DUST}, Case{PLACE_PLAIN, 10, 10, 257},
	      Case{PLACE_PLAIN, 10, 10, -5}, Case{PLACE_PLAIN, 10, 10, 1 << 20}, Case{PLACE_PLAIN, 10, 10, 0},
	      Case{PLACE_FORCED, 10, 10, 0}, Case{PLACE_PLAIN, 10, 10, 200}}) {
		EXPECT_EQ(sim->CreateParticle(slot, x, y, type), -1) << "type " << type << " at " << x << "," << y;
	}
	EXPECT_EQ(sim->freeHead, 0);
	EXPECT_EQ(sim->pmap[10][10], 0u);
	EXPECT_EQ(sim->elementCount[0], 0);
}

TEST_F(WorldTest, ThePressureMarkerPushesAirIntoTheCellsUnderThePixel)
{
	ResetWithFrozenAir();
	// The pixel lies in cell 1598 / 4 = 399, 898 / 4 = 224, the last column and row, so the push
	// must stop there and not run past the grid. The marker does not become a particle, hence the
	// -1.
	EXPECT_EQ(sim->CreateParticle(PLACE_PLAIN, 1598, 898, PT_NUM), -1);
	EXPECT_FLOAT_EQ(sim->pressure[224][399], 0.03f);
	EXPECT_EQ(sim->pressure[223][399], 0.0f);
	EXPECT_EQ(sim->pressure[224][398], 0.0f);

	// Away from the border the push covers the pixel's own cell, 4 / 4 = 1 each way, and the next
	// cells to the right and below.
	sim->CreateParticle(PLACE_PLAIN, 4, 4, PT_NUM);
	for (auto [cx, cy] : {Offset{1, 1}, Offset{1, 2}, Offset{2, 1}, Offset{2, 2}})
		EXPECT_FLOAT_EQ(sim->pressure[cy][cx], 0.03f) << cx << "," << cy;
	EXPECT_EQ(sim->pressure[0][1], 0.0f);
}

TEST_F(WorldTest, ParticlesTakeFreeSlotsInChainOrder)
{
	const int first = Put(PT_DUST, 100, 100);
	const int second = Put(PT_DUST, 101, 100);
	EXPECT_EQ(first, 0);
	EXPECT_EQ(second, 1);
	EXPECT_EQ(sim->pmap[100][100], MapEntryFor(0, PT_DUST));
	EXPECT_EQ(sim->pmap[100][100], 1u); // slot 0's entry is just its type
	// This is an index, not a count: two particles in slots 0 and 1 give 1.
	EXPECT_EQ(sim->lastActiveIndex, 1);
	EXPECT_EQ(sim->elementCount[PT_DUST], 2);

	sim->KillParticle(first);
	EXPECT_EQ(sim->pmap[100][100], 0u);
	EXPECT_EQ(sim->freeHead, first); // the slot freed last is reused first
	EXPECT_EQ(Put(PT_STNE, 50, 50), first);
	EXPECT_EQ(sim->elementCount[PT_DUST], 1);
}

TEST_F(WorldTest, RemovingAFreeSlotOnlyClearsAStaleMapEntry)
{
	const int slot = Put(PT_DUST, 100, 100);
	sim->KillParticle(slot);
	const int head = sim->freeHead;
	sim->pmap[100][100] = MapEntryFor(slot, PT_DUST); // left behind by some rule
	sim->KillParticle(slot);
	EXPECT_EQ(sim->pmap[100][100], 0u);
	// The slot already heads the chain. Linking it in a second time could make it its own
	// successor.
	EXPECT_EQ(sim->freeHead, head);
}

TEST_F(WorldTest, AFullWorldRefusesNewParticles)
{
	// ASSERT ends the test at the first refusal, where EXPECT would go on and report each later
	// one.
	for (int y = 0; y < YRES; y++)
		for (int x = 0; x < XRES; x++)
			ASSERT_GE(sim->CreateParticle(PLACE_FORCED, x, y, PT_DMND), 0);
	EXPECT_EQ(sim->freeHead, -1);
	EXPECT_EQ(sim->CreateParticle(PLACE_FORCED, 5, 5, PT_DMND), -1);
}

TEST_F(WorldTest, SparkingTurnsAnIdleConductorIntoASparkInPlace)
{
	EXPECT_EQ(sim->CreateParticle(PLACE_PLAIN, 100, 100, PT_SPRK), -1) << "nothing to spark";
	Put(PT_GLAS, 101, 100);
	EXPECT_EQ(sim->CreateParticle(PLACE_PLAIN, 101, 100, PT_SPRK), -1) << "glass does not conduct";

	const int metal = Put(PT_METL, 102, 100);
	Part(metal).temp = 300.0f;
	EXPECT_EQ(sim->CreateParticle(PLACE_PLAIN, 102, 100, PT_SPRK), metal);
	EXPECT_EQ(TypeAt(metal), PT_SPRK);
	// ctype keeps the conductor's type, which the change to PT_SPRK would otherwise lose.
	EXPECT_EQ(Part(metal).ctype, PT_METL);
	EXPECT_EQ(Part(metal).life, 4);
	EXPECT_FLOAT_EQ(Part(metal).temp, 310.0f);
	EXPECT_EQ(TypeOn(102, 100), PT_SPRK);

	const int recovering = Put(PT_METL, 103, 100);
	Part(recovering).life = 3;
	EXPECT_EQ(sim->CreateParticle(PLACE_PLAIN, 103, 100, PT_SPRK), -1);
	EXPECT_EQ(TypeAt(recovering), PT_METL);
}

TEST_F(WorldTest, BrushStrokesOverCloningElementsSetWhatTheyWorkWith)
{
	struct Case
	{
		int occupant, painted, value, ctype;
	};
	// 0x54E is 5 * 256 + 0x4E, so a painted PT_LIFE carries its value above the low eight bits of
	// ctype. PT_PSCN painted over PT_PCLN leaves ctype at 0.
	for (auto [occupant, painted, value, ctype] :
	     {Case{PT_CLNE, PT_WATR, -1, PT_WATR}, Case{PT_CONV, PT_LIFE, 5, 0x54E}, Case{PT_PCLN, PT_PSCN, -1, 0},
	      Case{PT_PCLN, PT_WATR, -1, PT_WATR}}) {
		ResetWorld();
		const int slot = Put(occupant, 100, 100);
		// The stroke makes no particle, so the result is -1 even where it changed the ctype.
		EXPECT_EQ(sim->CreateParticle(PLACE_BRUSH, 100, 100, painted, value), -1);
		EXPECT_EQ(Part(slot).ctype, ctype) << "painting " << painted << " over " << occupant;
		EXPECT_EQ(TypeAt(slot), occupant);
	}
}

TEST_F(WorldTest, ThereIsOneOfEachPlayerAndOfEachSpawnPoint)
{
	const int spawn = Put(PT_SPAWN, 50, 50);
	ASSERT_GE(spawn, 0);
	EXPECT_EQ(Put(PT_SPAWN, 60, 50), -1);

	const int player = Put(PT_STKM, 100, 100);
	ASSERT_GE(player, 0);
	EXPECT_TRUE(sim->player.spawned);
	EXPECT_EQ(Put(PT_STKM, 200, 100), -1);
	EXPECT_EQ(sim->pmap[100][100], 0u) << "stickmen enter the map at the next rebuild";
}

TEST_F(WorldTest, TheHundredAndFirstFighterIsRefused)
{
	for (int k = 0; k < MAX_FIGHTERS; k++) {
		const int fighter = Put(PT_FIGH, 10 + 5 * (k % 100), 100 + 20 * (k / 100));
		ASSERT_GE(fighter, 0);
		// tmp is the index of the fighter's record, and records are claimed from 0 upwards.
		EXPECT_EQ(Part(fighter).tmp, k);
	}
	EXPECT_EQ(sim->fighterCount, MAX_FIGHTERS);
	EXPECT_EQ(Put(PT_FIGH, 700, 700), -1);
}

TEST_F(WorldTest, ChangingIntoADisabledElementRemovesTheParticle)
{
	const int slot = Put(PT_DUST, 100, 100);
	sim->elements[PT_SAND].Enabled = 0;
	sim->ChangeParticleType(slot, 100, 100, PT_SAND);
	EXPECT_EQ(TypeAt(slot), 0);
	EXPECT_EQ(sim->pmap[100][100], 0u);
}

TEST_F(WorldTest, ChangingIntoAnEnergyElementMovesTheMapEntry)
{
	const int slot = Put(PT_DUST, 100, 100);
	// Energy particles have a map of their own. An entry left in pmap would still lead to this
	// slot as if dust lay there.
	sim->ChangeParticleType(slot, 100, 100, PT_PHOT);
	EXPECT_EQ(sim->pmap[100][100], 0u);
	EXPECT_EQ(sim->photons[100][100], MapEntryFor(slot, PT_PHOT));
	EXPECT_EQ(sim->elementCount[PT_DUST], 0);
	EXPECT_EQ(sim->elementCount[PT_PHOT], 1);
}

TEST_F(WorldTest, LifeValuesBelowMinusOneCountAsNoVariant)
{
	for (int value : {-1, -2, -1000}) {
		// The rows are 101, 102 and 100 (1000 % 50 = 0), so no particle is put on top of another.
		const int slot = Put(PT_LIFE, 100, 100 + (-value % 50), value);
		ASSERT_GE(slot, 0);
		EXPECT_EQ(Part(slot).ctype, -1) << value;
		EXPECT_EQ(Part(slot).tmp, 1) << value;
	}
}

TEST_F(WorldTest, AFighterWithoutARecordLeavesTheRecordsAlone)
{
	const int real = Put(PT_FIGH, 100, 100);
	ASSERT_EQ(Part(real).tmp, 0);
	for (int tmp : {100, -1, 256, 1000}) {
		// A fighter loaded while every record was taken keeps whatever tmp it had.
		const int stray = sim->CreateParticle(PLACE_FORCED, 200, 200, PT_DMND);
		// Writing the type directly skips the claim of a record that creation would make. The tmp
		// values lie outside the records, and 256 cut to eight bits would even name record 0,
		// which belongs to the real fighter.
		Part(stray).type = PT_FIGH;
		Part(stray).tmp = tmp;
		sim->KillParticle(stray);
		EXPECT_EQ(sim->fighterCount, 1) << tmp;
		EXPECT_TRUE(sim->fighters[0].spawned) << tmp;
	}
}

TEST_F(WorldTest, ACuredVirusBecomingAFighterClaimsARecord)
{
	const int slot = Put(PT_DUST, 100, 100);
	sim->ChangeParticleType(slot, 100, 100, PT_FIGH);
	EXPECT_EQ(TypeAt(slot), PT_FIGH);
	EXPECT_EQ(Part(slot).tmp, 0);
	EXPECT_TRUE(sim->fighters[0].spawned);
	EXPECT_EQ(sim->fighterCount, 1);

	// With every record taken, it cannot become one.
	for (auto &record : sim->fighters)
		record.spawned = 1;
	// fighterCount still says 1 here, so it is the spawned flags that decide whether a record is
	// free.
	const int other = Put(PT_DUST, 200, 100);
	sim->ChangeParticleType(other, 200, 100, PT_FIGH);
	EXPECT_EQ(TypeAt(other), 0);
}

TEST_F(WorldTest, ReplacingASpawnPointInItsSlotForgetsTheMarker)
{
	const int spawn = Put(PT_SPAWN, 100, 100);
	sim->player.spawnMarker = spawn;
	EXPECT_EQ(sim->CreateParticle(spawn, 100, 100, PT_DUST), spawn);
	// Left as it was, the marker would name a slot that now holds dust.
	EXPECT_EQ(sim->player.spawnMarker, -1);
	EXPECT_EQ(TypeOn(100, 100), PT_DUST);
}

TEST_F(WorldTest, ReplacingAParticleThatLeftTheWorldTouchesNoMap)
{
	int y = 100;
	// NaN, 1e30 and -3e9 have no int value, and converting them is undefined in C++, so the range
	// has to be tested on the float. 1600 does convert but is one column too far.
	for (float position : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -3e9f, 1600.0f}) {
		const int slot = Put(PT_DUST, 100, y);
		Part(slot).x = position;
		EXPECT_EQ(sim->CreateParticle(slot, 120, y, PT_STNE), slot) << position;
		EXPECT_EQ(TypeOn(120, y), PT_STNE);
		// Another row for the next round, since the map entry at the particle's old pixel may
		// still stand.
		y += 10;
	}
}

// A free slot is a link of the free chain, not a particle: replacing "in place" there would
// hand the same slot out twice.
TEST_F(WorldTest, AFreeSlotCannotBeReplacedInPlace)
{
	const int first = Put(PT_DUST, 100, 100);
	const int second = Put(PT_DUST, 101, 100);
	sim->KillParticle(second);
	EXPECT_EQ(sim->CreateParticle(second, 110, 100, PT_STNE), -1);
	EXPECT_EQ(TypeAt(second), 0);
	EXPECT_EQ(TypeOn(110, 100), 0);
	EXPECT_EQ(sim->freeHead, second) << "the chain still starts at the freed slot";
	const int next = Put(PT_WATR, 120, 100);
	EXPECT_EQ(next, second);
	EXPECT_EQ(TypeAt(first), PT_DUST);
	EXPECT_NE(Put(PT_SAND, 121, 100), second) << "no slot is handed out twice";
}

// An element that writes the life of a particle it just lost to a failed type change
// breaks the free chain: the freed slot then links to whatever that life says. Creation
// must never take a live slot or one beyond the array from such a link; the next frame
// start chains the free slots anew.
TEST_F(WorldTest, ABrokenFreeChainIsNeverFollowedIntoALiveSlot)
{
	// 2000000000 lies beyond the array, and -7 is negative without being the -1 that ends the
	// chain. 0 is swapped below for the live particle's slot.
	for (int link : {0, 2000000000, -7}) {
		ResetWorld();
		const int live = Put(PT_DUST, 100, 100);
		const int freed = Put(PT_STNE, 101, 100);
		sim->KillParticle(freed);
		Part(freed).life = link == 0 ? live : link;
		// The freed slot is still a proper head and may be handed out. The bad link matters only
		// to the creation after it, which must be refused.
		EXPECT_EQ(Put(PT_WATR, 120, 100), freed) << link;
		EXPECT_EQ(Put(PT_SAND, 121, 100), -1) << link;
		EXPECT_EQ(TypeAt(live), PT_DUST) << link;
		EXPECT_EQ(TypeOn(121, 100), 0) << link;
		Step();
		EXPECT_GE(Put(PT_SAND, 300, 300), 0) << "the frame start mends the chain, link " << link;
		EXPECT_EQ(TypeAt(live), PT_DUST) << link;
	}
}
