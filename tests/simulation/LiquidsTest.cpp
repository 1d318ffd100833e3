#include "simulation/MovePhase.h"
#include "simulation/WorldFixture.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <span>
#include <string>

namespace
{
class LiquidsTest : public WorldTest
{
protected:
	void MoveOnce(int i, int nt)
	{
		Particle &p = Part(i);
		const int x = PixelOf(p.x), y = PixelOf(p.y);
		sim->MovePhase(i, p.type, x, y, 0, 0, nt);
	}

	// A floor of wall cells under pixel row y.
	void WallFloorBelow(int y)
	{
		for (int cx = 0; cx < XCELLS; cx++)
			sim->wallMap[y / CELL + 1][cx] = WL_WALL;
	}

	void FillRow(int type, int y, int x1, int x2)
	{
		for (int x = x1; x <= x2; x++)
			Put(type, x, y);
	}
};

// Water on a flat floor runs along the surface of its own kind to the first free pixel, 30 pixels at most, and
// 10 once it has settled among water only.
TEST_F(LiquidsTest, WaterOnAFloorRunsSidewaysToTheEndOfItsRow)
{
	struct Case
	{
		int halfRow;
		bool settled;
		bool reaches;
	};
	for (auto [halfRow, settled, reaches] : {Case{10, false, true}, Case{28, false, true}, Case{31, false, false},
	                                         Case{10, true, false}, Case{8, true, true}}) {
		ResetWorld();
		WallFloorBelow(103);
		FillRow(PT_WATR, 103, 100 - halfRow, 100 + halfRow);
		const int drop = SlotOf(sim->pmap[103][100]);
		Part(drop).vy = 1;
		if (settled)
			Part(drop).flags |= FLAG_STAGNANT;
		MoveOnce(drop, settled ? 0 : 3);
		const int x = PixelOf(Part(drop).x);
		if (reaches)
			EXPECT_TRUE(x == 100 - halfRow - 1 || x == 100 + halfRow + 1) << "half row " << halfRow << " at " << x;
		else
			EXPECT_EQ(x, 100) << "half row " << halfRow << (settled ? " settled" : "");
		EXPECT_EQ(PixelOf(Part(drop).y), 103);
	}
}

// Under plain gravity a held-up drop in a pipe of water runs along its row to the free pixel at the row's end when it
// falls straight down, or rises more than it moves sideways (it spreads across gravity); moving sideways as much as
// it falls or rises, it stays where it is.
TEST_F(LiquidsTest, DropUnderPlainGravityRunsAlongItsRowOnlyMovingMostlyAlongGravity)
{
	struct Case
	{
		float vx, vy;
		bool runs;
	};
	for (auto [vx, vy, runs] : {Case{0, 1, true}, Case{0.5f, 1, true}, Case{0, -1, true}, Case{1, 0.5f, false},
	                            Case{-1, -1, false}, Case{1, 1, false}}) {
		ResetWorld();
		WallFloorBelow(103);
		FillRow(PT_DMND, 102, 80, 120);
		FillRow(PT_WATR, 103, 90, 110);
		const int drop = SlotOf(sim->pmap[103][100]);
		Part(drop).vx = vx;
		Part(drop).vy = vy;
		sim->MovePhase(drop, PT_WATR, 100, 103, 0, 0.1f, 3);
		const int x = PixelOf(Part(drop).x), y = PixelOf(Part(drop).y);
		const std::string where = "velocity " + std::to_string(vx) + ", " + std::to_string(vy) + ": at " +
		                          std::to_string(x) + ", " + std::to_string(y);
		if (runs)
			EXPECT_TRUE(x == 89 || x == 111) << where;
		else
			EXPECT_EQ(x, 100) << where;
		EXPECT_EQ(y, 103) << where;
	}
}

// Water running along a floor of wall tries each floor pixel it passes, and goes into the first one whose cell
// lets it in: a wall for liquids, or an electric wall that is charged, among cells that refuse it. The cell that
// lets it in lies at the same distance on both sides, after cells of another wall or of the same wall uncharged.
TEST_F(LiquidsTest, WaterOnAFloorEntersTheFirstCellThatLetsItIn)
{
	struct Case
	{
		int floor, floorCharge; // the floor's cells
		int gap, gapCharge;     // the cells at the given distance
		int distance;
		bool enters;
	};
	for (auto [floor, floorCharge, gap, gapCharge, distance, enters] :
	     {Case{WL_WALL, 0, WL_LIQD, 0, 9, true}, Case{WL_EWALL, 0, WL_EWALL, 1, 13, true},
	      Case{WL_WALL, 0, WL_EWALL, 1, 6, true}, Case{WL_EWALL, 0, WL_EWALL, 0, 13, false},
	      Case{WL_WALL, 0, WL_EWALL, 0, 21, false}, Case{WL_LIQD, 0, WL_LIQD, 0, 1, true}}) {
		ResetWorld();
		constexpr int row = 103, floorCells = row / CELL + 1;
		for (int cx = 0; cx < XCELLS; cx++) {
			sim->wallMap[floorCells][cx] = std::uint8_t(floor);
			sim->electricMap[floorCells][cx] = std::uint8_t(floorCharge);
		}
		for (int side : {-1, 1}) {
			sim->wallMap[floorCells][(100 + side * distance) / CELL] = std::uint8_t(gap);
			sim->electricMap[floorCells][(100 + side * distance) / CELL] = std::uint8_t(gapCharge);
		}
		FillRow(PT_WATR, row, 70, 130);
		const int drop = SlotOf(sim->pmap[row][100]);
		Part(drop).vy = 1;
		MoveOnce(drop, 3);
		const int x = PixelOf(Part(drop).x), y = PixelOf(Part(drop).y);
		const std::string where = "floor " + std::to_string(floor) + ", cells at " + std::to_string(distance) +
		                          ": at " + std::to_string(x) + ", " + std::to_string(y);
		if (enters) {
			EXPECT_GT(y, row) << where;
			EXPECT_TRUE(x / CELL == (100 - distance) / CELL || x / CELL == (100 + distance) / CELL) << where;
		} else {
			EXPECT_EQ(x, 100) << where;
			EXPECT_EQ(y, row) << where;
		}
	}
}

// A drop held up inside a pool runs over water on its own row and the row below to the first hole in the row
// below. A wall on the row below does not stop it, since it runs on over its own row; a wall or other matter on
// its own row does. The drop starts at every position within a cell, and holes and obstacles lie within cells,
// at their edges and far along the run.
TEST_F(LiquidsTest, DropRunsThroughItsPoolToTheFirstHoleBelow)
{
	constexpr int none = 0, wallBelow = 1, wallOnRow = 2, metalOnRow = 3;
	struct Case
	{
		int hole;     // distance of the holes, on both sides
		int obstacle; // distance of the obstacles, on both sides
		int kind;
		bool reaches;
	};
	for (int x = 100; x < 100 + CELL; x++) {
		for (auto [hole, obstacle, kind, reaches] :
		     {Case{2, 0, none, true}, Case{3, 0, none, true}, Case{4, 0, none, true}, Case{7, 0, none, true},
		      Case{12, 0, none, true}, Case{29, 0, none, true}, Case{14, 6, wallBelow, true},
		      Case{14, 6, wallOnRow, false}, Case{9, 8, metalOnRow, false}, Case{9, 10, metalOnRow, true},
		      Case{21, 13, wallOnRow, false}, Case{5, 13, wallOnRow, true}}) {
			ResetWorld();
			// Its own row and the one below lie in two rows of cells.
			constexpr int row = 107, below = 108;
			FillRow(PT_WATR, row, x - 40, x + 40);
			FillRow(PT_WATR, below, x - 40, x + 40);
			FillRow(PT_METL, below + 1, x - 40, x + 40);
			for (int side : {-1, 1}) {
				const int h = x + side * hole, o = x + side * obstacle;
				sim->KillParticle(SlotOf(sim->pmap[below][h]));
				if (kind == wallBelow || kind == wallOnRow)
					sim->wallMap[(kind == wallBelow ? below : row) / CELL][o / CELL] = WL_WALL;
				if (kind == metalOnRow) {
					sim->KillParticle(SlotOf(sim->pmap[row][o]));
					Put(PT_METL, o, row);
				}
				ASSERT_TRUE((kind != wallBelow && kind != wallOnRow) || h / CELL != o / CELL);
			}
			const int drop = SlotOf(sim->pmap[row][x]);
			Part(drop).vy = 1;
			MoveOnce(drop, 3);
			const int px = PixelOf(Part(drop).x), py = PixelOf(Part(drop).y);
			const std::string where = "drop at " + std::to_string(x) + ", hole " + std::to_string(hole) +
			                          ", obstacle " + std::to_string(obstacle) + " kind " + std::to_string(kind);
			if (reaches) {
				EXPECT_TRUE(px == x - hole || px == x + hole) << where << ": at " << px;
				EXPECT_EQ(py, below) << where;
			} else {
				EXPECT_EQ(px, x) << where;
				EXPECT_EQ(py, row) << where;
			}
		}
	}
}

// A drop running along a floor of stone passes over it to the first hole on its side. It tries each board of wood on
// its way as well, and a fast one cuts those boards to sawdust, on its side only; a slow one leaves them. A fast drop
// runs along the row its march stopped on, so the floor is two rows deep.
TEST_F(LiquidsTest, DropRunningOverAFloorSawsTheBoardsItPassesWhenFast)
{
	constexpr int row = 103, board = 5, hole = 9;
	const auto boardsSawn = [&](int x) {
		int sawn = 0;
		for (int floor : {row + 1, row + 2})
			sawn += TypeAt(SlotOf(sim->pmap[floor][x])) == PT_SAWD;
		return sawn;
	};
	for (auto [speed, sawn] : {std::pair{6.0f, true}, {1.0f, false}}) {
		ResetWorld();
		FillRow(PT_WATR, row, 60, 140);
		for (int floor : {row + 1, row + 2}) {
			FillRow(PT_STNE, floor, 60, 140);
			for (int side : {-1, 1}) {
				sim->KillParticle(SlotOf(sim->pmap[floor][100 + side * board]));
				Put(PT_WOOD, 100 + side * board, floor);
				sim->KillParticle(SlotOf(sim->pmap[floor][100 + side * hole]));
			}
		}
		FillRow(PT_DMND, row + 3, 60, 140);
		const int drop = SlotOf(sim->pmap[row][100]);
		Part(drop).vy = speed;
		MoveOnce(drop, 3);
		const int x = PixelOf(Part(drop).x), y = PixelOf(Part(drop).y);
		ASSERT_TRUE((x == 100 - hole || x == 100 + hole) && y > row) << "speed " << speed << ": at " << x << ", " << y;
		const int side = x < 100 ? -1 : 1;
		EXPECT_EQ(boardsSawn(100 + side * board), sawn ? 1 : 0) << "speed " << speed;
		EXPECT_EQ(boardsSawn(100 - side * board), 0) << "speed " << speed;
	}
}

// Where gravity points elsewhere the liquid spreads across it, whichever way that is: water that falls upward
// runs along a ceiling just as it runs along a floor.
TEST_F(LiquidsTest, LiquidSpreadsAcrossGravityInAnyDirection)
{
	for (auto [halfRow, reaches] : {std::pair{10, true}, {29, true}, {30, false}}) {
		ResetWorld();
		sim->elements[PT_WATR].Gravity = -0.1f;
		for (int cx = 0; cx < XCELLS; cx++)
			sim->wallMap[24][cx] = WL_WALL;
		FillRow(PT_WATR, 100, 100 - halfRow, 100 + halfRow);
		const int drop = SlotOf(sim->pmap[100][100]);
		Part(drop).vy = -1;
		Particle &p = Part(drop);
		sim->MovePhase(drop, PT_WATR, 100, 100, 0, -0.1f, 3);
		const int x = PixelOf(p.x);
		if (reaches)
			EXPECT_TRUE(x == 100 - halfRow - 1 || x == 100 + halfRow + 1) << "half row " << halfRow << " at " << x;
		else
			EXPECT_EQ(x, 100) << "half row " << halfRow;
		EXPECT_EQ(PixelOf(p.y), 100);
	}
}

// A drop spreading across gravity takes the direction of each cell it enters from that cell's Newtonian field: a
// cell within its reach whose field pulls sideways bends the walk off its row into the free pixels beside it, even
// where every cell before it had one field. A field of the same value in other bits (-0) does not bend it.
TEST_F(LiquidsTest, SpreadAcrossGravityBendsAtACellWithAnotherField)
{
	for (auto [sideways, bends] : {std::pair{1.0f, true}, {-0.0f, false}}) {
		ResetWorld();
		sim->elements[PT_WATR].Gravity = -0.1f;
		FillRow(PT_DMND, 99, 60, 140);
		FillRow(PT_WATR, 100, 70, 130);
		// A cell on either side, so that the drop meets one whichever way it goes.
		sim->gravityX[100 / CELL][84 / CELL] = sideways;
		sim->gravityX[100 / CELL][116 / CELL] = sideways;
		const int drop = SlotOf(sim->pmap[100][100]);
		Part(drop).vy = -1;
		sim->MovePhase(drop, PT_WATR, 100, 100, 0, -0.1f, 3);
		const bool moved = PixelOf(Part(drop).x) != 100 || PixelOf(Part(drop).y) != 100;
		EXPECT_EQ(moved, bends) << "field " << sideways;
	}
}

// Gravity a little off the vertical tilts the spread with it: a fifth of a row a pixel, so that the drop leaves its
// row three pixels along, for the free pixels just past the diamond above it, or below, depending on its side (and
// then sinks on along gravity).
TEST_F(LiquidsTest, SpreadAcrossATiltedFieldDriftsOffItsRow)
{
	sim->elements[PT_WATR].Gravity = -0.1f;
	for (auto &row : std::span(sim->gravityX, YCELLS))
		std::ranges::fill(row, 0.02f);
	FillRow(PT_DMND, 99, 98, 102);
	FillRow(PT_WATR, 100, 70, 130);
	const int drop = SlotOf(sim->pmap[100][100]);
	Part(drop).vy = -1;
	sim->MovePhase(drop, PT_WATR, 100, 100, 0, -0.1f, 3);
	const int x = PixelOf(Part(drop).x), y = PixelOf(Part(drop).y);
	EXPECT_TRUE((x == 97 || x == 103) && y != 100) << x << ", " << y;
}

// A drop spreading across gravity whose reach runs past the world's edge stops at the edge and stays where it was,
// whichever way it spreads. (On the edge pixel itself it would slide off the world diagonally first.)
TEST_F(LiquidsTest, SpreadAcrossGravityStopsAtTheWorldsEdge)
{
	for (int x : {1, 4, XRES - 5, XRES - 2}) {
		ResetWorld();
		sim->elements[PT_WATR].Gravity = -0.1f;
		const int left = x < XRES / 2 ? 0 : XRES - 41;
		FillRow(PT_DMND, 99, left, left + 40);
		FillRow(PT_WATR, 100, left, left + 40);
		const int drop = SlotOf(sim->pmap[100][x]);
		// Each move draws its side afresh: a few of them spread both ways.
		for (int move = 0; move < 4; move++) {
			Part(drop).vy = -1;
			sim->MovePhase(drop, PT_WATR, x, 100, 0, -0.1f, 3);
			EXPECT_EQ(PixelOf(Part(drop).x), x) << "from " << x;
			EXPECT_EQ(PixelOf(Part(drop).y), 100) << "from " << x;
		}
	}
}

// A column of water standing on a basin: the top particle drops into the first free pixel that lies more than a
// row below it, searching the body row by row, above before below and left to right.
TEST_F(LiquidsTest, LevellingDropsWaterIntoTheLowestFreeSpotOfItsBody)
{
	for (int y = 50; y < 100; y++)
		Put(PT_WATR, 100, y);
	FillRow(PT_WATR, 100, 100, 120);
	const int top = SlotOf(sim->pmap[50][100]);
	const int mark = int(Part(top).flags & FLAG_WATEREQUAL);
	EXPECT_EQ(sim->LevelLiquid(100, 50, top, 50, mark), 0);
	EXPECT_EQ(Part(top).x, 101);
	EXPECT_EQ(Part(top).y, 99);
	EXPECT_EQ(sim->pmap[99][101], MapEntryFor(top, PT_WATR));
	EXPECT_EQ(sim->pmap[50][100], 0u);
}

TEST_F(LiquidsTest, LevellingLeavesABodyWithNoLowerRoomAlone)
{
	FillRow(PT_WATR, 100, 100, 120);
	FillRow(PT_WATR, 101, 100, 120);
	const int i = SlotOf(sim->pmap[100][110]);
	EXPECT_EQ(sim->LevelLiquid(110, 100, i, 100, 0), 1);
	EXPECT_EQ(Part(i).x, 110);
	// Every particle of the body was visited, and carries the other mark now.
	for (int x = 100; x <= 120; x++)
		EXPECT_TRUE(Part(SlotOf(sim->pmap[101][x])).flags & FLAG_WATEREQUAL) << x;
}

// A long winding body chains a run for every pixel row of every bend; the search must reach its far end.
TEST_F(LiquidsTest, LevellingFollowsAWindingBodyToItsFarEnd)
{
	constexpr int columns = 150, top = 100, bottom = 499, left = 10;
	for (int k = 0; k < columns; k++) {
		const int x = left + 2 * k;
		const int first = k == columns - 1 ? 300 : top;
		for (int y = first; y <= bottom; y++)
			Put(PT_WATR, x, y);
		// Columns join alternately at the bottom and at the top; diamond fills the gaps between them.
		const int bridge = k % 2 == 0 ? bottom : top;
		for (int y = top; y <= bottom; y++)
			Put(y == bridge && k < columns - 1 ? PT_WATR : PT_DMND, x + 1, y);
	}
	const int start = SlotOf(sim->pmap[top][left]);
	EXPECT_EQ(sim->LevelLiquid(left, top, start, top, 0), 0);
	EXPECT_EQ(PixelOf(Part(start).x), left + 2 * (columns - 1));
	EXPECT_EQ(PixelOf(Part(start).y), 299);
}

// Two chambers joined under a divider: water poured into one rises in the other until both stand level, which
// only the levelling search can do, since nothing else moves water upward.
TEST_F(LiquidsTest, WaterInAUTubeComesToTheSameLevelOnBothSides)
{
	constexpr int left = 100, divider = 120, right = 140, end = 159, channelTop = 880, floor = 895, rim = 700;
	sim->edgeMode = EDGE_SOLID;
	sim->Clear();
	auto wall = [&](int x, int y1, int y2) {
		for (int y = y1; y <= y2; y++)
			Put(PT_DMND, x, y);
	};
	wall(left - 1, rim, floor);
	wall(end + 1, rim, floor);
	for (int x = divider; x < right; x++)
		wall(x, rim, channelTop - 1);
	int water = 0;
	for (int y = 820; y <= floor; y++)
		for (int x = left; x < divider; x++)
			water += Put(PT_WATR, x, y) >= 0;
	for (int y = channelTop; y <= floor; y++)
		for (int x = divider; x < right; x++)
			water += Put(PT_WATR, x, y) >= 0;

	auto surface = [&](int x1, int x2) {
		int rows = 0;
		for (int x = x1; x <= x2; x++) {
			int y = floor;
			while (y > 0 && TypeOn(x, y) == PT_WATR)
				y--;
			rows += floor - y;
		}
		return rows / (x2 - x1 + 1);
	};
	sim->waterEqualisation = 0;
	Step(100);
	const int rightWithoutLevelling = surface(right, end);
	EXPECT_LT(rightWithoutLevelling, floor - channelTop + 4) << "water does not climb by itself";

	sim->waterEqualisation = 1;
	Step(500);
	EXPECT_EQ(Count(PT_WATR), water);
	EXPECT_NEAR(surface(left, divider - 1), surface(right, end), 3);
	EXPECT_GT(surface(right, end), floor - channelTop + 10);
}
} // namespace
