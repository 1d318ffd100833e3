#include "simulation/MovePhase.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementList.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace
{
class MovementTest : public WorldTest
{
protected:
	// One particle's movement phase, with the neighbour counts the particle loop gives it.
	void MoveOnce(int i)
	{
		Particle &p = Part(i);
		const int x = PixelOf(p.x), y = PixelOf(p.y);
		int nt = 0;
		for (auto [dx, dy] : Neighbours<1>) {
			const MapEntry entry = sim->pmap[y + dy][x + dx];
			nt += !entry || TypeOf(entry) != p.type;
		}
		sim->MovePhase(i, p.type, x, y, 0, 0, nt);
	}

	void PutWallCell(int cx, int cy, int wall) { sim->wallMap[cy][cx] = std::uint8_t(wall); }
};

TEST_F(MovementTest, HeavierMatterSinksAndNothingSinksThroughGelOrConcrete)
{
	struct Case
	{
		int mover, occupant, verdict;
	};
	for (auto [mover, occupant, verdict] :
	     {Case{PT_DUST, PT_WATR, 1}, Case{PT_WATR, PT_DUST, 0}, Case{PT_DUST, PT_GEL, 0}, Case{PT_STNE, PT_CNCT, 0},
	      Case{PT_PHOT, PT_GLAS, 2}, Case{PT_DUST, PT_NONE, 1}}) {
		ResetWorld();
		if (occupant)
			Put(occupant, 100, 100);
		EXPECT_EQ(sim->EvaluateMove(mover, 100, 100), verdict) << mover << " into " << occupant;
	}
}

TEST_F(MovementTest, AMoveTableLeftOutOfDateIsRebuiltBeforeTheStepOrAPlacementReadsIt)
{
	// Dust made lighter than water no longer sinks through it; a script's edit that let
	// dust take water's place is undone by the rebuild.
	auto outOfDate = [&] {
		ResetWorld();
		Put(PT_WATR, 100, 100);
		sim->elements[PT_DUST].Weight = 1;
		sim->canMove[PT_DUST][PT_WATR] = 2;
		sim->MarkMoveTableOutOfDate();
	};

	outOfDate();
	sim->StepParticles(0, NPART);
	EXPECT_EQ(sim->canMove[PT_DUST][PT_WATR], 0);

	outOfDate();
	EXPECT_EQ(Put(PT_DUST, 100, 100), -1) << "placed by the edited table";
	EXPECT_EQ(sim->canMove[PT_DUST][PT_WATR], 0);
}

TEST_F(MovementTest, SinkingSwapsTheTwoParticles)
{
	const int dust = Put(PT_DUST, 100, 100);
	const int water = Put(PT_WATR, 100, 101);
	EXPECT_EQ(sim->MoveParticle(dust, 100, 100, 100, 101), 1);
	EXPECT_EQ(Part(dust).y, 101);
	EXPECT_EQ(Part(water).y, 100);
	EXPECT_EQ(sim->pmap[101][100], MapEntryFor(dust, PT_DUST));
	EXPECT_EQ(sim->pmap[100][100], MapEntryFor(water, PT_WATR));
}

TEST_F(MovementTest, VoidSwallowsWhatItsTypeAndModeSelect)
{
	struct Case
	{
		int ctype, tmp, mover;
		bool swallowed;
	};
	for (auto [ctype, tmp, mover, swallowed] :
	     {Case{0, 0, PT_WATR, true}, Case{PT_DUST, 0, PT_DUST, true}, Case{PT_DUST, 0, PT_WATR, false},
	      Case{PT_DUST, 1, PT_DUST, false}, Case{PT_DUST, 1, PT_WATR, true}}) {
		ResetWorld();
		const int hole = Put(PT_VOID, 100, 101);
		Part(hole).ctype = ctype;
		Part(hole).tmp = tmp;
		const int i = Put(mover, 100, 100);
		EXPECT_EQ(sim->MoveParticle(i, 100, 100, 100, 101), 0);
		EXPECT_EQ(TypeAt(i), swallowed ? 0 : mover) << "ctype " << ctype << " tmp " << tmp << " mover " << mover;
		EXPECT_EQ(TypeAt(hole), PT_VOID);
	}
}

TEST_F(MovementTest, InvisibleMatterOpensOnlyUnderStrongPressure)
{
	for (auto [pressure, verdict] : {std::pair{0.0f, 0}, {4.0f, 0}, {-4.0f, 0}, {4.5f, 2}, {-4.5f, 2}}) {
		ResetWorld();
		Put(PT_INVIS, 100, 100);
		PressureAt(100, 100) = pressure;
		EXPECT_EQ(sim->EvaluateMove(PT_DUST, 100, 100), verdict) << "pressure " << pressure;
	}
}

TEST_F(MovementTest, TronCrossesASwitchThatIsOnEvenInsideAWall)
{
	for (auto [life, verdict] : {std::pair{10, 2}, {9, 0}}) {
		ResetWorld();
		PutWallCell(25, 25, WL_WALL);
		const int i = sim->CreateParticle(PLACE_FORCED, 100, 100, PT_SWCH);
		Part(i).life = life;
		EXPECT_EQ(sim->EvaluateMove(PT_TRON, 100, 100), verdict) << "life " << life;
		EXPECT_EQ(sim->EvaluateMove(PT_DUST, 100, 100), 0);
	}
}

TEST_F(MovementTest, WallsLetThroughOnlyTheirKind)
{
	struct Case
	{
		int wall, type, verdict;
	};
	for (auto [wall, type, verdict] :
	     {Case{WL_LIQD, PT_WATR, 1}, Case{WL_LIQD, PT_DUST, 0}, Case{WL_POWDR, PT_DUST, 1}, Case{WL_GAS, PT_WATR, 0},
	      Case{WL_ENRGY, PT_PHOT, 1}, Case{WL_WALL, PT_PHOT, 0}, Case{WL_EWALL, PT_DUST, 0}, Case{WL_EHOLE, PT_WATR, 2},
	      Case{WL_EHOLE, PT_METL, 1}, Case{WL_STRM, PT_DUST, 1}}) {
		ResetWorld();
		PutWallCell(25, 25, wall);
		EXPECT_EQ(sim->EvaluateMove(type, 100, 100), verdict) << "wall " << wall << " type " << type;
	}
}

TEST_F(MovementTest, LoopModeWrapsAcrossTheInnerArea)
{
	sim->edgeMode = EDGE_LOOP;
	for (auto [to, arrives] : {std::pair{1596.0f, 4.0f}, {3.0f, 1595.0f}}) {
		const int from = to > 800 ? 1595 : 4;
		const int i = Put(PT_DUST, from, 100);
		EXPECT_EQ(sim->MoveParticle(i, from, 100, to, 100), 1);
		EXPECT_FLOAT_EQ(Part(i).x, arrives);
		EXPECT_EQ(TypeOn(PixelOf(arrives), 100), PT_DUST);
		sim->KillParticle(i);
	}
}

TEST_F(MovementTest, VoidModeRemovesWhatLeavesTheInnerArea)
{
	const int i = Put(PT_DUST, 1595, 100);
	EXPECT_EQ(sim->MoveParticle(i, 1595, 100, 1596, 100), -1);
	EXPECT_EQ(TypeAt(i), 0);
	EXPECT_EQ(sim->pmap[100][1595], 0u);
}

// A script may have written anything into the occupant's position; the swap must not write the map there.
TEST_F(MovementTest, SwapLeavesTheMapAloneWhenTheOccupantIsOutsideTheWorld)
{
	for (float nowhere : {std::numeric_limits<float>::quiet_NaN(), 3e9f, -3e9f}) {
		ResetWorld();
		const int dust = Put(PT_DUST, 100, 100);
		const int water = Put(PT_WATR, 100, 101);
		Part(water).x = nowhere;
		EXPECT_EQ(sim->MoveParticle(dust, 100, 100, 100, 101), 1) << nowhere;
		EXPECT_EQ(sim->pmap[101][100], MapEntryFor(dust, PT_DUST));
		EXPECT_EQ(sim->pmap[100][100], 0u);
	}
}

// Most moves are decided without a call to AttemptMove. For every mover, against a range of occupants and walls,
// a move ends exactly as AttemptMove followed by the relocation would end it: the same result, particles, map
// entries and random draws. Each case has a block of the world to itself, so one pass over all of them runs in
// one world.
TEST_F(MovementTest, MovesDecidedInlineEndAsTheContactRulesWouldEndThem)
{
	constexpr int block = 8, blocksPerRow = (XRES - 2 * block) / block;
	constexpr int ownEhole = -1; // the mover's own cell is an unpowered e-hole, the target's has no wall
	const int occupants[] = {0,       -1,      PT_WATR,  PT_DUST, PT_WOOD, PT_GEL, PT_VOID,
	                         PT_BHOL, PT_GLAS, PT_INVIS, PT_FILT, PT_BMTL, PT_CNCT}; // -1: the mover's own type
	const int walls[] = {WL_ERASE, WL_WALL, WL_EHOLE, WL_LIQD, WL_POWDR, WL_GAS, WL_STRM, ownEhole};

	struct Outcome
	{
		int result;
		std::uint64_t fingerprint;
	};
	auto fingerprint = [&](int bx, int by, int mover, int occupant) {
		std::uint64_t hash = 1469598103934665603ull;
		auto mix = [&hash](const void *data, std::size_t size) {
			for (auto byte : std::span(static_cast<const unsigned char *>(data), size)) {
				hash ^= byte;
				hash *= 1099511628211ull;
			}
		};
		for (int slot : {mover, occupant})
			if (slot >= 0)
				mix(&sim->parts[slot], sizeof(Particle));
		for (int y = by; y < by + block; y++) {
			mix(&sim->pmap[y][bx], sizeof(MapEntry) * block);
			mix(&sim->photons[y][bx], sizeof(MapEntry) * block);
		}
		const int draw = Random();
		mix(&draw, sizeof draw);
		return hash;
	};
	// Every case in turn, moved by the given function.
	auto runAll = [&](auto move) {
		ResetWorld();
		std::vector<Outcome> outcomes;
		int k = 0;
		for (int t = 1; t < PT_NUM; t++) {
			if (!sim->elements[t].Enabled)
				continue;
			for (int occupantType : occupants) {
				for (int wall : walls) {
					const int bx = block + (k % blocksPerRow) * block, by = block + (k / blocksPerRow) * block;
					k++;
					const int x = bx + CELL - 1, y = by + 1;
					const int mover = Put(t, x, y);
					const int occupant = occupantType ? Put(occupantType < 0 ? t : occupantType, x + 1, y) : -1;
					if (mover < 0) {
						outcomes.push_back({-2, 0}); // not made: some elements are made only once, or not here
						continue;
					}
					Part(mover).vx = 6; // fast enough to cut wood
					if (wall == ownEhole)
						PutWallCell(bx / CELL, by / CELL, WL_EHOLE);
					else
						PutWallCell(bx / CELL + 1, by / CELL, wall);
					const int result = move(mover, x, y);
					outcomes.push_back({result, fingerprint(bx, by, mover, occupant)});
				}
			}
		}
		return std::pair{outcomes, WorldHash(*sim)};
	};

	const auto [inline_, inlineWorld] =
	    runAll([&](int i, int x, int y) { return sim->MoveParticle(i, x, y, float(x + 1), float(y)); });
	const auto [byRules, byRulesWorld] = runAll([&](int i, int x, int y) {
		if (!sim->AttemptMove(i, x, y, x + 1, y))
			return 0;
		// MoveParticle's own steps after a move is allowed: the particle takes the point, and its map entry
		// follows it (the target lies inside the updated area).
		Particle &p = Part(i);
		p.x = float(x + 1);
		if (sim->pmap[y][x] && SlotOf(sim->pmap[y][x]) == i)
			sim->pmap[y][x] = 0;
		else if (sim->photons[y][x] && SlotOf(sim->photons[y][x]) == i)
			sim->photons[y][x] = 0;
		if (IsElementId(p.type))
			(sim->elements[p.type].Properties & TYPE_ENERGY ? sim->photons : sim->pmap)[y][x + 1] =
			    MapEntryFor(i, p.type);
		return 1;
	});
	ASSERT_EQ(inline_.size(), byRules.size());
	EXPECT_GT(inline_.size(), 10000u);
	int mismatches = 0;
	for (std::size_t k = 0; k < inline_.size() && mismatches < 10; k++) {
		if (inline_[k].result != byRules[k].result || inline_[k].fingerprint != byRules[k].fingerprint) {
			ADD_FAILURE() << "case " << k << ": result " << inline_[k].result << " against " << byRules[k].result;
			mismatches++;
		}
	}
	EXPECT_EQ(inlineWorld, byRulesWorld);
}

TEST_F(MovementTest, NeutronsPushMatterBackWithoutLeavingTheEnergyLayer)
{
	const int neutron = Put(PT_NEUT, 100, 100);
	const int explosive = Put(PT_PLEX, 101, 100);
	EXPECT_EQ(sim->MoveParticle(neutron, 100, 100, 101, 100), 1);
	EXPECT_EQ(sim->photons[100][101], MapEntryFor(neutron, PT_NEUT));
	EXPECT_EQ(sim->pmap[100][100], MapEntryFor(explosive, PT_PLEX));
	EXPECT_EQ(Part(explosive).x, 100);
}

TEST_F(MovementTest, AGrainOnAFullFloorTriesBothDiagonalsAndStaysStuck)
{
	for (int x = 95; x <= 105; x++)
		Put(PT_DUST, x, 101);
	const int grain = Put(PT_DUST, 100, 100);
	Part(grain).vy = 1;
	MoveOnce(grain);
	EXPECT_EQ(PixelOf(Part(grain).x), 100);
	EXPECT_EQ(PixelOf(Part(grain).y), 100);
	EXPECT_TRUE(Part(grain).flags & FLAG_STAGNANT);

	// With one diagonal open, the grain slides into it whichever side the draw tries first.
	for (int side : {99, 101}) {
		ResetWorld();
		for (int x = 95; x <= 105; x++)
			if (x != side)
				Put(PT_DUST, x, 101);
		const int slider = Put(PT_DUST, 100, 100);
		Part(slider).vy = 1;
		MoveOnce(slider);
		EXPECT_EQ(PixelOf(Part(slider).x), side);
		EXPECT_EQ(PixelOf(Part(slider).y), 101);
	}
}

// A grain on the inner area's first column whose only open diagonal lies beyond it leaves the world there in void
// mode, and in loop mode comes round onto the last column.
TEST_F(MovementTest, AGrainSlidingOffTheInnerAreaGoesOrWrapsByTheEdgeMode)
{
	for (auto [mode, arrivesAt] : {std::pair{EDGE_VOID, -1}, {EDGE_LOOP, innerRight}}) {
		ResetWorld();
		sim->edgeMode = mode;
		Put(PT_DUST, innerLeft, 101);
		Put(PT_DUST, innerLeft + 1, 101);
		const int grain = Put(PT_DUST, innerLeft, 100);
		Part(grain).vy = 1;
		MoveOnce(grain);
		if (arrivesAt < 0) {
			EXPECT_EQ(TypeAt(grain), 0) << "mode " << mode;
			EXPECT_EQ(sim->pmap[101][innerLeft - 1], 0u);
		} else {
			EXPECT_EQ(PixelOf(Part(grain).x), arrivesAt) << "mode " << mode;
			EXPECT_EQ(PixelOf(Part(grain).y), 101);
			EXPECT_EQ(TypeOn(arrivesAt, 101), PT_DUST);
		}
	}
}

// Held up, a particle tries its destination's pixel again in y alone. A contact that changed what holds it up
// may have opened the way: mercury that cuts the wood it lands on sinks into the sawdust in the same frame.
TEST_F(MovementTest, AHeldUpParticleTriesAgainWhereItsFirstContactChangedTheOccupant)
{
	const int mercury = Put(PT_MERC, 100, 100);
	const int wood = Put(PT_WOOD, 100, 106);
	Part(mercury).vy = 6;
	MoveOnce(mercury);
	EXPECT_EQ(TypeAt(wood), PT_SAWD);
	EXPECT_EQ(PixelOf(Part(mercury).y), 106);
	EXPECT_EQ(TypeOn(100, 106), PT_MERC);
	EXPECT_EQ(TypeOn(100, 100), PT_SAWD);
}

TEST_F(MovementTest, FastParticlesAreSlowedToTheSpeedLimit)
{
	PutWallCell(30, 25, WL_WALL);
	const int i = Put(PT_DUST, 100, 100);
	Part(i).vx = 20000;
	sim->elements[PT_DUST].Collision = 1;
	MoveOnce(i);
	// Capped first, it marched up to the wall at x = 120, was stopped there and slid off diagonally from the
	// last free point on its way, x = 118.
	EXPECT_EQ(Part(i).vx, 10000);
	EXPECT_EQ(PixelOf(Part(i).x), 119);
	EXPECT_EQ(std::abs(PixelOf(Part(i).y) - 100), 1);
}

TEST_F(MovementTest, OnlyAMarchSeesWhatLiesBetweenStartAndLanding)
{
	// Below two pixels a frame a particle looks only at its landing pixel, and jumps what lies before it.
	Put(PT_DMND, 103, 100);
	const int slow = Put(PT_DUST, 102, 100);
	Part(slow).vx = 1.5f;
	MoveOnce(slow);
	EXPECT_EQ(PixelOf(Part(slow).x), 104);

	// A fast one marches two pixels at a time, is stopped at the diamond and slides off from the point before.
	Put(PT_DMND, 110, 110);
	const int fast = Put(PT_DUST, 100, 110);
	Part(fast).vx = 20;
	MoveOnce(fast);
	EXPECT_EQ(PixelOf(Part(fast).x), 109);
	EXPECT_EQ(std::abs(PixelOf(Part(fast).y) - 110), 1);
}

TEST_F(MovementTest, AFastParticleEndsItsMarchInsideTheFirstEholeCell)
{
	PutWallCell(27, 25, WL_EHOLE);
	const int i = Put(PT_WATR, 100, 100);
	Part(i).vx = 20;
	MoveOnce(i);
	EXPECT_EQ(PixelOf(Part(i).x), 108);
	EXPECT_EQ(PixelOf(Part(i).y), 100);
}

TEST_F(MovementTest, AStickmanWrappingRoundTheLoopTakesItsLegsAlong)
{
	sim->edgeMode = EDGE_LOOP;
	const int man = Put(PT_STKM, 1595, 100);
	ASSERT_GE(man, 0);
	sim->pmap[100][1595] = MapEntryFor(man, PT_STKM);
	for (int k = 0; k < 16; k += 4)
		sim->player.legPoints[k] = 1594;
	Part(man).vx = 1;
	MoveOnce(man);
	EXPECT_EQ(PixelOf(Part(man).x), 4);
	EXPECT_EQ(sim->pmap[100][4], MapEntryFor(man, PT_STKM));
	EXPECT_EQ(sim->pmap[100][1595], 0u);
	// The legs move by the same pixel change as the head: from 1595 to 4.
	EXPECT_FLOAT_EQ(sim->player.legPoints[0], 1594 + (4 - 1595));
	EXPECT_FLOAT_EQ(Part(man).vx, 0.95f);
}
} // namespace
