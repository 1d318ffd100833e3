#include "simulation/MovePhase.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementList.h"

#include <cmath>
#include <limits>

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
		int surroundSpace = 0, nt = 0;
		for (auto [dx, dy] : Neighbours<1>) {
			const MapEntry entry = sim->pmap[y + dy][x + dx];
			surroundSpace += !entry;
			nt += !entry || TypeOf(entry) != p.type;
		}
		sim->MovePhase(i, p.type, x, y, 0, 0, surroundSpace, nt);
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
