#include "WorldFixture.h"

#include "simulation/Brush.h"
#include "simulation/EditShapes.h"
#include "simulation/Signs.h"
#include "simulation/elements/ElementList.h"

#include <chrono>
#include <climits>
#include <utility>
#include <vector>

namespace
{
class WallsTest : public WorldTest
{
protected:
	std::uint8_t &Wall(int cx, int cy) { return sim->wallMap[cy][cx]; }
	int CountWalls(int wall)
	{
		int n = 0;
		for (auto &row : sim->wallMap)
			for (auto cell : row)
				n += cell == wall;
		return n;
	}
};

TEST_F(WallsTest, BrushPaintsARectangleOfCells)
{
	Brush brush({8, 4});
	EXPECT_EQ(sim->PaintWalls(100, 100, 0, 0, WL_WALL, &brush), 1);
	EXPECT_EQ(CountWalls(WL_WALL), 5 * 3);
	EXPECT_EQ(Wall(23, 24), WL_WALL);
	EXPECT_EQ(Wall(27, 26), WL_WALL);
	sim->PaintWalls(INT_MAX, INT_MAX, INT_MAX, INT_MAX, WL_WALL, nullptr);
	EXPECT_EQ(Wall(399, 224), WL_WALL) << "a script's huge radius covers the corner";
}

TEST_F(WallsTest, ABrushWiderThanTheWorldPaintsTheCellsInsideTheWorld)
{
	// Cell -625, reaching 750 cells either way: columns 0..125 of every row.
	Brush brush({3000, 3000});
	sim->PaintWalls(-2500, 450, 0, 0, WL_WALL, &brush);
	EXPECT_EQ(CountWalls(WL_WALL), 126 * YCELLS);
	EXPECT_EQ(Wall(125, 0), WL_WALL);
	EXPECT_EQ(Wall(126, 0), WL_ERASE);
}

// A line whose radius dwarfs the world paints the grid once for each of its two million
// points: it must come back at once with what they would all have painted. Erase-all
// takes one particle a pixel a time, so it needs the second pass to take the dust under
// a photon.
TEST_F(WallsTest, ALineOfHugeBlocksEndsQuicklyWithWhatEveryBlockPaints)
{
	sim->CreateParticle(PLACE_PLAIN, 300, 300, PT_PHOT);
	Put(PT_DUST, 300, 300);
	ASSERT_EQ(Count(PT_DUST) + Count(PT_PHOT), 2);
	const auto start = std::chrono::steady_clock::now();
	sim->PaintWallLine(-1000000, 450, 1000000, 450, 1000000, 1000000, WL_WALL, nullptr);
	EXPECT_EQ(CountWalls(WL_WALL), XCELLS * YCELLS);
	sim->PaintWallLine(-1000000, 450, 1000000, 450, 1000000, 1000000, WL_ERASEA, nullptr);
	// Block by block, the two lines would take many minutes; ten seconds leaves room for the
	// sanitizers on a busy machine.
	EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
	EXPECT_EQ(CountWalls(WL_ERASE), XCELLS * YCELLS);
	EXPECT_EQ(Count(PT_DUST) + Count(PT_PHOT), 0);
}

// Erase-all takes particles in the order its cells are painted, and that order decides
// which slots the next particles get. A line paints no cell a third time, and that must
// leave every wall, fan, particle, slot and sign as painting each point's whole block
// does, whichever way the line runs and whatever it paints over.
TEST_F(WallsTest, ALineOfWallsEndsAsPaintingEachPointsWholeBlockWould)
{
	struct Outcome
	{
		std::vector<std::uint8_t> walls;
		std::vector<float> fans;
		bool gravityChanged;
		std::vector<std::pair<int, int>> slots; // type and life of every slot in use so far
		int freeHead;
		std::vector<std::pair<int, int>> signs;

		bool operator==(const Outcome &) const = default;
	};
	struct Line
	{
		int x1, y1, x2, y2;
	};
	auto play = [&](bool plain, int wall, Line l) {
		ResetWorld();
		// Every kind of wall, gravity walls and fans that are blowing among them, under dust
		// with a photon over some of it.
		for (int cy = 0; cy < 110; cy++)
			for (int cx = 0; cx < 190; cx++)
				if ((cx * 7 + cy * 3) % 5 == 0) {
					Wall(cx, cy) = std::uint8_t((cx + cy) % (WL_ERASEA + 1));
					sim->fanVelocityX[cy][cx] = 0.5f;
					sim->fanVelocityY[cy][cx] = -0.25f;
				}
		for (int y = 20; y < 420; y += 3)
			for (int x = 10; x < 720; x += 2) {
				if ((x + y) % 7 == 0)
					sim->CreateParticle(PLACE_PLAIN, x, y, PT_PHOT);
				Put(PT_DUST, x, y);
			}
		EXPECT_TRUE(sim->pmap[32][10] && sim->photons[32][10]) << "a photon over dust";
		for (int i = 0; i < 10; i++)
			sim->signs.emplace_back("sign", 40 + 60 * i, 50 + 30 * i, 0);
		sim->gravityWallChanged = false;
		const int rx = 41, ry = 26;
		if (plain)
			StepWorldLine(l.x1, l.y1, l.x2, l.y2, true, std::max(rx, ry) + CELL,
			              [&](int x, int y) { sim->PaintWalls(x, y, rx, ry, wall, nullptr); });
		else
			sim->PaintWallLine(l.x1, l.y1, l.x2, l.y2, rx, ry, wall, nullptr);
		Outcome outcome{{}, {}, bool(sim->gravityWallChanged), {}, sim->freeHead, {}};
		for (int cy = 0; cy < YCELLS; cy++)
			for (int cx = 0; cx < XCELLS; cx++) {
				outcome.walls.push_back(Wall(cx, cy));
				outcome.fans.push_back(sim->fanVelocityX[cy][cx]);
				outcome.fans.push_back(sim->fanVelocityY[cy][cx]);
			}
		for (int i = 0; i <= sim->lastActiveIndex; i++)
			outcome.slots.emplace_back(sim->parts[i].type, sim->parts[i].life);
		for (const Sign &sign : sim->signs)
			outcome.signs.emplace_back(sign.x, sign.y);
		return outcome;
	};
	// Shallow and steep, rising and falling; the walk runs each from its lower end.
	const Line lines[] = {{20, 30, 700, 400}, {600, 10, 30, 420}, {300, 5, 420, 430}, {520, 410, 650, 20}};
	// Erasing, a plain wall, a fan, a gravity wall, erase-all, and the fan tool's marker.
	for (const Line &l : lines)
		for (const int wall : {WL_ERASE, WL_WALL, WL_FAN, WL_GRVTY, WL_ERASEA, 255})
			EXPECT_TRUE(play(false, wall, l) == play(true, wall, l))
			    << "wall " << wall << " from " << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2;
}

TEST_F(WallsTest, StreamlinesKeepTheirDistance)
{
	Brush brush({20, 20});
	sim->PaintWalls(100, 100, 0, 0, WL_STRM, &brush);
	EXPECT_EQ(CountWalls(WL_STRM), 1);
	EXPECT_EQ(Wall(25, 25), WL_STRM);
	sim->PaintWallCell(104, 104, WL_STRM);
	EXPECT_EQ(CountWalls(WL_STRM), 1) << "a neighbour already holds one";
	sim->PaintWallCell(108, 108, WL_STRM);
	EXPECT_EQ(CountWalls(WL_STRM), 2);
}

TEST_F(WallsTest, FanCellsStartStill)
{
	sim->PaintWallCell(40, 40, WL_FAN);
	sim->fanVelocityX[10][10] = 3.0f;
	sim->fanVelocityY[10][10] = -1.0f;
	sim->PaintWallCell(40, 40, WL_FAN);
	EXPECT_EQ(sim->fanVelocityX[10][10], 0.0f);
	EXPECT_EQ(sim->fanVelocityY[10][10], 0.0f);
}

TEST_F(WallsTest, GravityWallChangesAreNoted)
{
	struct Case
	{
		int before, painted;
		bool noted;
	};
	for (const Case c : {Case{WL_ERASE, WL_GRVTY, true}, Case{WL_GRVTY, WL_WALL, true}, Case{WL_GRVTY, WL_ERASE, true},
	                     Case{WL_WALL, WL_CNDTR, false}, Case{WL_ERASE, WL_WALL, false}}) {
		SetUp();
		Wall(10, 10) = std::uint8_t(c.before);
		sim->gravityWallChanged = false;
		sim->PaintWallCell(40, 40, c.painted);
		EXPECT_EQ(sim->gravityWallChanged, c.noted) << c.before << " to " << c.painted;
	}
}

TEST_F(WallsTest, EraseAllTakesParticlesSignsAndWall)
{
	Wall(10, 10) = WL_WALL;
	Put(PT_DUST, 41, 42);
	sim->CreateParticle(PLACE_PLAIN, 43, 43, PT_PHOT);
	sim->signs.emplace_back("edge", 44, 44, 0);
	sim->signs.emplace_back("beyond", 45, 44, 0);
	sim->PaintWallCell(40, 40, WL_ERASEA);
	EXPECT_EQ(Wall(10, 10), WL_ERASE);
	EXPECT_EQ(Count(PT_DUST) + Count(PT_PHOT), 0);
	ASSERT_EQ(sim->signs.size(), 1u);
	EXPECT_EQ(sim->signs[0].text, "beyond");
}

TEST_F(WallsTest, BoxPaintsEveryCellItsPixelsTouch)
{
	// Pixels 10..13 lie in cells 2 and 3.
	sim->PaintWallBox(10, 10, 13, 13, WL_WALL);
	EXPECT_EQ(CountWalls(WL_WALL), 4);
	EXPECT_EQ(Wall(2, 2), WL_WALL);
	EXPECT_EQ(Wall(3, 3), WL_WALL);

	SetUp();
	sim->PaintWallBox(INT_MIN, 0, INT_MAX, 0, WL_WALL);
	EXPECT_EQ(CountWalls(WL_WALL), XCELLS);
}

TEST_F(WallsTest, LineOfWallsIsConnected)
{
	sim->PaintWallLine(0, 0, 40, 20, 0, 0, WL_WALL, nullptr);
	// One cell every four pixels along x, with the extra plot after each step in y.
	EXPECT_EQ(Wall(0, 0), WL_WALL);
	EXPECT_EQ(Wall(10, 5), WL_WALL);
	EXPECT_EQ(Wall(5, 2), WL_WALL);
	EXPECT_EQ(Wall(9, 2), WL_ERASE);
}

TEST_F(WallsTest, FloodFillsTheInsideOfAClosedBox)
{
	sim->PaintWallBox(100, 100, 160, 100, WL_WALL);
	sim->PaintWallBox(100, 140, 160, 140, WL_WALL);
	sim->PaintWallBox(100, 100, 100, 140, WL_WALL);
	sim->PaintWallBox(160, 100, 160, 140, WL_WALL);
	const int ring = CountWalls(WL_WALL);
	EXPECT_EQ(sim->FloodFillWalls(120, 120, WL_WALL, -1), 1);
	EXPECT_EQ(CountWalls(WL_WALL), 16 * 11) << "the ring and the 14 x 9 cells inside";
	EXPECT_GT(CountWalls(WL_WALL), ring);
	EXPECT_EQ(Wall(24, 24), WL_ERASE) << "outside stays empty";
	EXPECT_EQ(sim->FloodFillWalls(100, 100, WL_CNDTR, -1), 1) << "started on a wall";
	EXPECT_EQ(CountWalls(WL_CNDTR), 0);
}

TEST_F(WallsTest, EraseFloodTakesFourConnectedCellsOfOneWall)
{
	for (int cx = 20; cx <= 22; cx++)
		Wall(cx, 20) = WL_CNDTR;
	Wall(22, 21) = WL_CNDTR;
	Wall(23, 22) = WL_CNDTR; // touches only at a corner
	EXPECT_EQ(sim->FloodFillWalls(300, 300, WL_ERASE, -1), 0) << "nothing to erase";
	EXPECT_EQ(sim->FloodFillWalls(81, 81, WL_ERASE, -1), 1);
	EXPECT_EQ(CountWalls(WL_CNDTR), 1);
	EXPECT_EQ(Wall(23, 22), WL_CNDTR);
}

TEST_F(WallsTest, FloodsThatCouldNeverEndChangeNothing)
{
	EXPECT_EQ(sim->FloodFillWalls(-5, 100, WL_WALL, -1), 1);
	EXPECT_EQ(sim->FloodFillWalls(100, 900, WL_WALL, -1), 1);
	// Erasing everything over empty cells leaves them empty, and so covered again.
	EXPECT_EQ(sim->FloodFillWalls(100, 100, WL_ERASEA, WL_ERASE), 1);
	EXPECT_EQ(CountWalls(WL_ERASE), XCELLS * YCELLS);
	EXPECT_EQ(sim->FloodFillWalls(100, 100, WL_ERASE, WL_ERASE), 1);
}

TEST_F(WallsTest, ClearingTheWorldKeepsFansAndAir)
{
	Wall(10, 10) = WL_WALL;
	Wall(399, 224) = WL_GRVTY;
	sim->electricMap[5][5] = 3;
	sim->fanVelocityX[7][7] = 2.0f;
	PressureAt(200, 200) = 4.0f;
	Put(PT_DUST, 100, 100);
	Put(PT_DUST, 1599, 899);
	sim->signs.emplace_back("a sign", 1599, 899, 0);
	sim->gravityWallChanged = false;
	sim->ClearRect(0, 0, XRES - 1, YRES - 1);
	EXPECT_EQ(Count(PT_DUST), 0);
	EXPECT_EQ(CountWalls(WL_ERASE), XCELLS * YCELLS);
	EXPECT_EQ(sim->electricMap[5][5], 0);
	EXPECT_TRUE(sim->signs.empty());
	EXPECT_TRUE(sim->gravityWallChanged);
	EXPECT_EQ(sim->fanVelocityX[7][7], 2.0f);
	EXPECT_EQ(PressureAt(200, 200), 4.0f);
}

TEST_F(WallsTest, ClearingARectangleIncludesItsEdges)
{
	const int inside = Put(PT_DUST, 110, 110);
	const int outside = Put(PT_DUST, 111, 110);
	Part(inside).x = 110.5f;
	sim->ClearRect(100, 100, 10, 10);
	EXPECT_EQ(TypeAt(inside), 0);
	EXPECT_EQ(TypeAt(outside), PT_DUST);
}
} // namespace
