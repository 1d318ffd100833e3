/*
 * Floods connected regions with particles, erasure, property values or sparks, and checks where
 * each flood stops. The tests build walls, sand or wires around a start pixel, run one fill and
 * then count or look up what lies in the world. The counts matter because the return value says
 * little: FloodFillParticles gives 1 after drawing, but also for starts it refuses.
 */
#include "WorldFixture.h"

#include "simulation/elements/ElementList.h"

#include <cstddef>

namespace
{
class FloodFillTest : public WorldTest
{
protected:
	// A ring of wall 8 cells around cells left..right x top..bottom, their inside empty.
	void WallRing(int left, int top, int right, int bottom)
	{
		// The order matters: the larger box is walled solid first and then hollowed out. Corners
		// are pixels, but whole cells are painted, so the first pixel of the last cell is enough
		// to include it.
		sim->PaintWallBox((left - 1) * CELL, (top - 1) * CELL, (right + 1) * CELL, (bottom + 1) * CELL, WL_WALL);
		sim->PaintWallBox(left * CELL, top * CELL, right * CELL, bottom * CELL, WL_ERASE);
	}
	int CountIn(int type, int x1, int y1, int x2, int y2)
	{
		int n = 0;
		for (int y = y1; y <= y2; y++)
			for (int x = x1; x <= x2; x++)
				n += TypeOn(x, y) == type;
		return n;
	}
	void Line(int type, int x1, int y1, int x2, int y2)
	{
		// Both ends are included, and the first corner must be the upper left one or nothing is
		// put. Results of Put are ignored, so lines may cross.
		for (int y = y1; y <= y2; y++)
			for (int x = x1; x <= x2; x++)
				Put(type, x, y);
	}
};

TEST_F(FloodFillTest, DrawingFillsTheRegionWallsEnclose)
{
	WallRing(50, 50, 59, 54); // pixels 200..239 x 200..219
	// This cell covers pixels 220..223 x 208..211. Dust leaves out its 16 pixels and fills the
	// other 800 - 16 = 784.
	sim->wallMap[52][55] = WL_LIQD;
	EXPECT_EQ(sim->FloodFillParticles(210, 210, PT_WATR, -1, 0), 1);
	EXPECT_EQ(CountIn(PT_WATR, 200, 200, 239, 219), 40 * 20) << "water passes the liquid wall";
	EXPECT_EQ(Count(PT_WATR), 40 * 20) << "nothing in the walls or beyond";

	SetUp();
	WallRing(50, 50, 59, 54);
	sim->wallMap[52][55] = WL_LIQD;
	sim->FloodFillParticles(210, 210, PT_DUST, -1, 0);
	EXPECT_EQ(CountIn(PT_DUST, 220, 208, 223, 211), 0) << "dust does not pass the liquid wall";
	EXPECT_EQ(Count(PT_DUST), 40 * 20 - 16);
}

TEST_F(FloodFillTest, DrawingKeepsOffTheBorderMargin)
{
	// A pocket against the left border: walls above, below and to the right.
	for (int cy = 49; cy <= 53; cy++)
		sim->wallMap[cy][5] = WL_WALL;
	for (int cx = 0; cx <= 5; cx++)
		sim->wallMap[49][cx] = sim->wallMap[53][cx] = WL_WALL;
	// The pocket is 5 cells wide and 3 high, 20 x 12 pixels. The four columns next to the border
	// stay empty, which leaves 16 * 12 = 192.
	sim->FloodFillParticles(10, 205, PT_DUST, -1, 0);
	EXPECT_EQ(CountIn(PT_DUST, 0, 200, 3, 211), 0);
	EXPECT_EQ(Count(PT_DUST), (20 - 4) * 12);
}

TEST_F(FloodFillTest, RefusedStarts)
{
	EXPECT_EQ(sim->FloodFillParticles(2, 100, PT_WATR, -1, 0), 1) << "in the margin";
	EXPECT_EQ(sim->FloodFillParticles(-1, 100, PT_WATR, -1, 0), 1) << "outside the world";
	EXPECT_EQ(sim->FloodFillParticles(100, 100, PT_SPRK, -1, 0), 1);
	// Type 0 erases. With neither a particle nor a wall at the start there is nothing to match,
	// and this gives -1 where the other refusals give 1.
	EXPECT_EQ(sim->FloodFillParticles(100, 100, 0, -1, 0), -1) << "erasing nothing";
	sim->wallMap[25][25] = WL_WALL;
	EXPECT_EQ(sim->FloodFillParticles(100, 100, PT_DUST, -1, 0), 1) << "in a wall that stops dust";
	EXPECT_EQ(Count(PT_WATR) + Count(PT_SPRK) + Count(PT_DUST), 0);
}

TEST_F(FloodFillTest, ErasingTakesTheTouchingParticlesOfOneType)
{
	Line(PT_SAND, 100, 100, 120, 101);
	Line(PT_SAND, 130, 100, 135, 100);
	Line(PT_WATR, 121, 100, 121, 101);
	// The type to erase is taken from the start pixel, so the water stays although it touches the
	// sand.
	EXPECT_EQ(sim->FloodFillParticles(105, 100, 0, -1, 0), 1);
	EXPECT_EQ(CountIn(PT_SAND, 100, 100, 120, 101), 0);
	EXPECT_EQ(Count(PT_SAND), 6) << "the separate line stays";
	EXPECT_EQ(Count(PT_WATR), 2);
}

TEST_F(FloodFillTest, ErasingOnAnEmptyWallCellErasesTheWalls)
{
	for (int cx = 20; cx <= 25; cx++)
		sim->wallMap[30][cx] = WL_CNDTR;
	sim->wallMap[30][27] = WL_CNDTR;
	// Pixel 81,121 lies in cell 81 / 4 = 20, 121 / 4 = 30. The empty cell 26 cuts off the wall in
	// cell 27.
	EXPECT_EQ(sim->FloodFillParticles(81, 121, 0, -1, 0), 1);
	for (int cx = 20; cx <= 25; cx++)
		EXPECT_EQ(sim->wallMap[30][cx], WL_ERASE);
	EXPECT_EQ(sim->wallMap[30][27], WL_CNDTR) << "not connected";
}

TEST_F(FloodFillTest, ReplaceFillInANarrowHoleEnds)
{
	// A 1 x 2 cavity in sand. Replace mode changes nothing where nothing is, so the
	// empty pixels go on matching; the fill must still end.
	Line(PT_SAND, 99, 99, 101, 102);
	sim->KillParticle(SlotOf(sim->pmap[100][100]));
	sim->KillParticle(SlotOf(sim->pmap[101][100]));
	EXPECT_EQ(sim->FloodFillParticles(100, 100, PT_WATR, -1, REPLACE_MODE), -1);
	EXPECT_EQ(TypeOn(100, 100), 0);
	EXPECT_EQ(TypeOn(100, 101), 0);
	// The block has 3 * 4 = 12 grains, less the two removed for the cavity.
	EXPECT_EQ(Count(PT_SAND), 10);
}

TEST_F(FloodFillTest, ReplaceFillOverAnEmptyWorldEnds)
{
	// Replace mode over an open world: nothing can change, so the stack fills up.
	EXPECT_EQ(sim->FloodFillParticles(800, 450, PT_WATR, -1, REPLACE_MODE), -1);
	EXPECT_EQ(Count(PT_WATR), 0);
}

TEST_F(FloodFillTest, PropertyFillWritesOneConnectedBodyInItsLayer)
{
	Line(PT_DUST, 100, 100, 110, 100);
	Line(PT_DUST, 120, 100, 125, 100);
	PropertyValue value;
	// The member set here must match the PropertyType passed with it, as the offset alone does not
	// tell the fill how to write the field.
	value.Integer = 42;
	EXPECT_EQ(sim->FloodProperty(105, 100, offsetof(Particle, tmp), value, PropertyType::Integer), 1);
	EXPECT_EQ(Part(SlotOf(sim->pmap[100][100])).tmp, 42);
	EXPECT_EQ(Part(SlotOf(sim->pmap[100][110])).tmp, 42);
	EXPECT_EQ(Part(SlotOf(sim->pmap[100][120])).tmp, 0);

	// No particle lies at the start, so nothing is written and the result is 0.
	EXPECT_EQ(sim->FloodProperty(300, 300, offsetof(Particle, tmp), value, PropertyType::Integer), 0);

	// Started on a photon, the fill writes photons only, not the dust beneath one.
	const int first = sim->CreateParticle(PLACE_PLAIN, 200, 200, PT_PHOT);
	const int second = sim->CreateParticle(PLACE_PLAIN, 201, 200, PT_PHOT);
	const int dust = Put(PT_DUST, 201, 200);
	ASSERT_GE(first, 0);
	ASSERT_GE(second, 0);
	ASSERT_GE(dust, 0);
	value.Float = 1234.0f;
	EXPECT_EQ(sim->FloodProperty(200, 200, offsetof(Particle, temp), value, PropertyType::Float), 1);
	EXPECT_EQ(Part(first).temp, 1234.0f);
	EXPECT_EQ(Part(second).temp, 1234.0f);
	EXPECT_NE(Part(dust).temp, 1234.0f);
}

TEST_F(FloodFillTest, SparkJumpsAWireCrossingWithoutJoiningIt)
{
	const auto crossing = [this] {
		// Each run needs unsparked wires, so the world is set up anew before they are laid.
		SetUp();
		Line(PT_INST, 100, 50, 100, 150); // vertical wire
		Line(PT_INST, 50, 100, 150, 100); // horizontal wire through it
	};
	const auto sparked = [this](int x, int y) { return TypeOn(x, y) == PT_SPRK; };

	crossing();
	EXPECT_EQ(sim->FloodSparkConductor(100, 140, PT_SPRK, PT_INST), 1);
	EXPECT_TRUE(sparked(100, 60)) << "the wire goes on beyond the crossing";
	EXPECT_TRUE(sparked(100, 101));
	EXPECT_FALSE(sparked(100, 100)) << "the crossing pixel belongs to the line";
	EXPECT_FALSE(sparked(60, 100));

	crossing();
	// The two directions differ: a flood along the horizontal wire sparks the crossing pixel
	// itself, while one along the vertical wire jumps over it. Neither enters the other wire.
	sim->FloodSparkConductor(60, 100, PT_SPRK, PT_INST);
	EXPECT_TRUE(sparked(140, 100));
	EXPECT_TRUE(sparked(100, 100));
	EXPECT_FALSE(sparked(100, 101));
	EXPECT_FALSE(sparked(100, 60));

	// A bar three pixels high is no crossing: the spark spreads into it.
	crossing();
	// With rows 99 and 101 added, the pixels beside the vertical wire are conductors above and
	// below the middle row too, so the pattern of a single crossing wire no longer fits.
	Line(PT_INST, 50, 99, 150, 99);
	Line(PT_INST, 50, 101, 150, 101);
	sim->FloodSparkConductor(100, 140, PT_SPRK, PT_INST);
	EXPECT_TRUE(sparked(60, 100));
	EXPECT_TRUE(sparked(100, 60));
}

TEST_F(FloodFillTest, SparkFloodRefusesARecoveringStart)
{
	const int inst = Put(PT_INST, 100, 100);
	// Life left over marks a conductor that is still recovering. The flood leaves it unsparked,
	// yet returns 1 as it does after a successful run, so the type has to be checked.
	Part(inst).life = 3;
	EXPECT_EQ(sim->FloodSparkConductor(100, 100, PT_SPRK, PT_INST), 1);
	EXPECT_EQ(TypeAt(inst), PT_INST);
	EXPECT_EQ(sim->FloodSparkConductor(200, 100, PT_SPRK, PT_INST), 1) << "no wire there";
}
} // namespace
