#include "WorldFixture.h"

#include "simulation/Brush.h"
#include "simulation/Decoration.h"
#include "simulation/elements/ElementList.h"

#include <climits>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
// A brush whose mask holds only its centre, so that each stamp shows where it fell.
class CentreBrush : public Brush
{
public:
	using Brush::Brush;

protected:
	void FillArea(const MaskArea &area, unsigned char *out) const override
	{
		for (int row = 0; row < area.height; row++)
			for (int column = 0; column < area.width; column++)
				out[row * area.width + column] = area.left + column == radius.X && area.top + row == radius.Y ? 255 : 0;
	}
};

class PaintingTest : public WorldTest
{
protected:
	std::vector<std::pair<int, int>> ParticlesIn(int x1, int y1, int x2, int y2)
	{
		std::vector<std::pair<int, int>> found;
		for (int y = y1; y <= y2; y++)
			for (int x = x1; x <= x2; x++)
				if (sim->pmap[y][x])
					found.emplace_back(x, y);
		return found;
	}
};

using Points = std::vector<std::pair<int, int>>;

TEST_F(PaintingTest, BrushStampFillsItsMaskInsideTheWorld)
{
	Brush brush({2, 1});
	EXPECT_EQ(sim->PaintParticles(100, 100, PT_DUST, &brush, 0), 0);
	EXPECT_EQ(ParticlesIn(90, 90, 110, 110).size(), 15u);
	EXPECT_EQ(TypeOn(98, 99), PT_DUST);
	EXPECT_EQ(TypeOn(102, 101), PT_DUST);

	// Half off the world: only the part inside is painted.
	sim->PaintParticles(0, 50, PT_DUST, &brush, 0);
	EXPECT_EQ(ParticlesIn(0, 40, 10, 60).size(), 9u);
	// Far off the world, as a script may ask: nothing, and at once.
	EXPECT_EQ(sim->PaintParticles(INT_MAX, INT_MIN, PT_DUST, &brush, 0), 0);
	// A brush reaching past the int range on one side only, in a row of the world.
	EXPECT_EQ(sim->PaintParticles(INT_MIN, 100, PT_DUST, &brush, 0), 0);
	EXPECT_EQ(sim->PaintParticles(INT_MIN + 1, 100, PT_DUST, &brush, 0), 0);
	sim->DecorateBrush(INT_MIN, 100, 255, 0, 0, 255, 0, &brush);
	EXPECT_EQ(Count(PT_DUST), 24);
}

TEST_F(PaintingTest, ABrushWiderThanTheWorldPaintsThePartOfItInsideTheWorld)
{
	constexpr int heatTool = 0;
	// Centred 2500 pixels left of the world, a square of radius 3000 reaches column 500.
	Brush brush({3000, 3000});
	EXPECT_EQ(sim->PaintParticles(-2500, 450, PT_DUST, &brush, 0), 0);
	EXPECT_EQ(Count(PT_DUST), 501 * YRES);
	EXPECT_EQ(TypeOn(500, 0), PT_DUST);
	EXPECT_EQ(TypeOn(500, YRES - 1), PT_DUST);
	EXPECT_EQ(TypeOn(501, 450), 0);
	const float before = Part(SlotOf(sim->pmap[899][500])).temp;
	sim->ApplyToolBrush(-2500, 450, heatTool, &brush, 1.0f);
	EXPECT_GT(Part(SlotOf(sim->pmap[899][500])).temp, before);
	sim->DecorateBrush(-2500, 450, 255, 0, 0, 255, DECO_DRAW, &brush);
	EXPECT_EQ(Part(SlotOf(sim->pmap[899][500])).dcolour, 0xFFFF0000u);
}

TEST_F(PaintingTest, BrushStampPaintsTheBottomRowFirst)
{
	Brush brush({1, 1});
	sim->PaintParticles(100, 100, PT_DUST, &brush, 0);
	EXPECT_EQ(SlotOf(sim->pmap[101][99]), 0);
	EXPECT_EQ(SlotOf(sim->pmap[99][101]), 8);
}

TEST_F(PaintingTest, LightningTakesItsPowerFromTheBrushAndCoolsDown)
{
	Brush brush({30, 30});
	sim->frameCount = 100;
	EXPECT_EQ(sim->PaintParticles(400, 400, PT_LIGH, &brush, 0), 0);
	ASSERT_EQ(Count(PT_LIGH), 1);
	EXPECT_EQ(TypeOn(400, 400), PT_LIGH);
	EXPECT_EQ(Part(SlotOf(sim->pmap[400][400])).life, 55);
	EXPECT_EQ(sim->lightningCooldownFrame, 113);
	sim->frameCount = 112;
	EXPECT_EQ(sim->PaintParticles(500, 400, PT_LIGH, &brush, 0), 1);
	EXPECT_EQ(Count(PT_LIGH), 1);

	// Dragging the lightning tool paints one bolt at the centre of its rectangle, by the
	// same power and cooldown.
	sim->frameCount = 113;
	EXPECT_EQ(sim->PaintParticlesRect(600, 400, 10, 6, PT_LIGH, 0), 1);
	ASSERT_EQ(Count(PT_LIGH), 2);
	EXPECT_EQ(Part(SlotOf(sim->pmap[400][600])).life, 16);
	EXPECT_EQ(sim->lightningCooldownFrame, 117);
	sim->frameCount = 116;
	sim->PaintParticlesRect(700, 400, 10, 6, PT_LIGH, 0);
	EXPECT_EQ(Count(PT_LIGH), 2);
	EXPECT_EQ(sim->lightningCooldownFrame, 117);
}

// A drag rectangle whose reach sums below zero is no cooldown: the bolt is still painted,
// with that power, and the cooldown moves to a quarter of it from now.
TEST_F(PaintingTest, ALightningRectangleOfNegativeReachStillPaintsItsBolt)
{
	sim->frameCount = 100;
	sim->lightningCooldownFrame = 0;
	EXPECT_EQ(sim->PaintParticlesRect(600, 400, -8, 0, PT_LIGH, 0), 1);
	EXPECT_EQ(Count(PT_LIGH), 1);
	EXPECT_EQ(TypeOn(600, 400), PT_LIGH);
	EXPECT_EQ(sim->lightningCooldownFrame, 98);
}

TEST_F(PaintingTest, TeslaCoilSizeComesFromTheBrush)
{
	for (auto [radius, size] : {std::pair{10, 87}, {80, 300}}) {
		SetUp();
		Brush brush({radius, radius});
		sim->PaintParticles(400, 400, PT_TESC, &brush, 0);
		EXPECT_EQ(Part(SlotOf(sim->pmap[400][400])).tmp, size) << "radius " << radius;
	}
	SetUp();
	sim->PaintParticleBox(10, 10, 11, 11, PT_TESC, 0);
	EXPECT_EQ(Part(SlotOf(sim->pmap[10][10])).tmp, 7);
}

TEST_F(PaintingTest, LinesThinAndWide)
{
	Brush dot({0, 0});
	sim->PaintParticleLine(10, 10, 13, 11, PT_DUST, &dot, 0);
	EXPECT_EQ(ParticlesIn(0, 0, 20, 20), (Points{{10, 10}, {11, 10}, {11, 11}, {12, 11}, {13, 11}}));

	SetUp();
	CentreBrush wide({1, 0});
	sim->PaintParticleLine(10, 10, 13, 11, PT_DUST, &wide, 0);
	EXPECT_EQ(ParticlesIn(0, 0, 20, 20), (Points{{10, 10}, {11, 10}, {12, 11}, {13, 11}}));

	// A script's line from far outside crosses the whole world in good time.
	SetUp();
	sim->PaintParticleLine(INT_MIN, 300, INT_MAX, 300, PT_DUST, &dot, 0);
	EXPECT_EQ(ParticlesIn(0, 299, XRES - 1, 301).size(), std::size_t(XRES));
}

TEST_F(PaintingTest, BoxPaintsRowsFromTheBottomAndClipsToTheWorld)
{
	sim->PaintParticleBox(10, 20, 5, 15, PT_DUST, 0);
	EXPECT_EQ(Count(PT_DUST), 36);
	EXPECT_EQ(SlotOf(sim->pmap[20][5]), 0);
	EXPECT_EQ(SlotOf(sim->pmap[20][6]), 1);
	EXPECT_EQ(SlotOf(sim->pmap[15][10]), 35);

	SetUp();
	sim->PaintParticleBox(INT_MIN, 40, 5, 41, PT_DUST, 0);
	EXPECT_EQ(Count(PT_DUST), 12);
}

TEST_F(PaintingTest, ReplaceModeActsOnlyOnTheReplaceType)
{
	const int sand = Put(PT_SAND, 100, 100);
	Put(PT_WATR, 101, 100);
	sim->replaceType = PT_WATR;
	sim->PaintParticleBox(99, 100, 101, 100, PT_OIL, REPLACE_MODE);
	EXPECT_EQ(TypeAt(sand), PT_SAND);
	EXPECT_EQ(TypeOn(101, 100), PT_OIL);
	EXPECT_EQ(TypeOn(99, 100), 0) << "nothing is replaced where nothing was";

	Put(PT_WATR, 102, 100);
	sim->PaintParticlePoint(102, 100, 0, REPLACE_MODE);
	EXPECT_EQ(TypeOn(102, 100), 0) << "replacing with nothing erases";
}

TEST_F(PaintingTest, SpecificDeleteErasesOnlyTheReplaceType)
{
	const int sand = Put(PT_SAND, 100, 100);
	Put(PT_WATR, 101, 100);
	sim->replaceType = PT_WATR;
	sim->PaintParticleBox(99, 100, 101, 100, PT_OIL, SPECIFIC_DELETE);
	EXPECT_EQ(TypeAt(sand), PT_SAND);
	EXPECT_EQ(TypeOn(101, 100), 0);
	EXPECT_EQ(TypeOn(99, 100), 0) << "specific delete creates nothing";

	sim->PaintParticlePoint(100, 100, 0, SPECIFIC_DELETE);
	EXPECT_EQ(TypeOn(100, 100), 0) << "painting nothing erases whatever is there";
}

TEST_F(PaintingTest, PointResultsAndTheSimulationsFlags)
{
	EXPECT_EQ(sim->PaintParticlePoint(100, 100, PT_DUST, -1), 1);
	EXPECT_EQ(sim->PaintParticlePoint(100, 100, PT_DUST, -1), 0) << "occupied: the creation failed";
	EXPECT_EQ(sim->CreateParticleWithFlags(100, 100, PT_DUST, 0), 1);
	sim->replaceFlags = SPECIFIC_DELETE;
	EXPECT_EQ(sim->PaintParticlePoint(100, 100, PT_WATR, -1), 1);
	EXPECT_EQ(TypeOn(100, 100), 0) << "-1 took the simulation's specific delete";
	// Only a value of 0 erases. An element of 0 with a value is a creation that fails:
	// what is there stays, and an empty pixel stays empty.
	const int dust = Put(PT_DUST, 100, 100);
	for (int c : {1 << 8, 5 << 8, -256}) {
		EXPECT_EQ(sim->CreateParticleWithFlags(100, 100, c, 0), 1) << c;
		EXPECT_EQ(sim->PaintParticlePoint(100, 100, c, 0), 0) << c;
		EXPECT_EQ(TypeAt(dust), PT_DUST) << c;
		EXPECT_EQ(sim->CreateParticleWithFlags(101, 100, c, 0), 1) << c;
		EXPECT_EQ(TypeOn(101, 100), 0) << c;
	}
}

TEST_F(PaintingTest, RectangleFailsWhenAnyPlainCreationFails)
{
	EXPECT_EQ(sim->PaintParticlesRect(100, 100, 2, 1, PT_DUST, 0), 1);
	EXPECT_EQ(Count(PT_DUST), 15);
	EXPECT_EQ(sim->PaintParticlesRect(104, 100, 2, 1, PT_DUST, 0), 0) << "overlaps the first";
	EXPECT_EQ(sim->PaintParticlesRect(1, 100, 2, 1, PT_DUST, 0), 0) << "reaches past the edge";
	EXPECT_EQ(sim->PaintParticlesRect(300, 300, 2, -1, PT_DUST, 0), 1);
	// Wholly outside the world: every point a creation would make fails there, even
	// one of element 0 with a value; erasing and replacing fail nowhere.
	for (auto [c, flags, result] : {std::tuple{PT_DUST, 0, 0}, {1 << 8, 0, 0}, {0, 0, 1}, {1 << 8, REPLACE_MODE, 1}})
		EXPECT_EQ(sim->PaintParticlesRect(-10, -10, 2, 1, c, flags), result) << c << " flags " << flags;
}

TEST_F(PaintingTest, ThinLineIsFourConnected)
{
	sim->DrawThinLine(10, 10, 12, 14, PT_DUST);
	// Steep: it runs along y and steps x when the error passes a half.
	EXPECT_EQ(ParticlesIn(0, 0, 20, 20),
	          (Points{{10, 10}, {11, 10}, {11, 11}, {11, 12}, {12, 12}, {12, 13}, {12, 14}}));
}
} // namespace
