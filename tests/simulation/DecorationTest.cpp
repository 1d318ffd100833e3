/*
 * Colours particles by pixel, line, box, brush and fill, and reads the result back from their
 * dcolour field. That field packs alpha, red, green and blue from the top byte down, and 0 means
 * undecorated. Decoration belongs to particles and not to pixels, so the tests put dust wherever a
 * colour is to be seen.
 */
#include "WorldFixture.h"

#include "simulation/Brush.h"
#include "simulation/Decoration.h"
#include "simulation/GraphicsContext.h"
#include "simulation/elements/ElementList.h"

#include <vector>

namespace
{
class DecorationTest : public WorldTest
{
protected:
	unsigned int &Deco(int slot) { return Part(slot).dcolour; }
	// Gives 0 both for an empty pixel and for an undecorated particle, so a test for 0 needs dust
	// there to mean anything.
	unsigned int DecoOn(int x, int y) { return sim->pmap[y][x] ? Part(SlotOf(sim->pmap[y][x])).dcolour : 0; }
};

TEST_F(DecorationTest, DrawClampsEachChannel)
{
	const int dust = Put(PT_DUST, 100, 100);
	// 300 is held to 255 and -5 to 0, while 128 stays 0x80, which packs to 0xFFFF0080.
	sim->DecoratePixel(100, 100, 300, -5, 128, 255, DECO_DRAW);
	EXPECT_EQ(Deco(dust), 0xFFFF0080u);
	sim->DecoratePixel(100, 100, 0, 0, 0, 0, DECO_CLEAR);
	EXPECT_EQ(Deco(dust), 0u);
}

TEST_F(DecorationTest, BlendModesMoveTheRedChannel)
{
	struct Case
	{
		int mode, alpha, argument;
		unsigned int before, after;
	};
	// a = 255 gives a strength of 1/100 of the argument.
	for (const Case c : {Case{DECO_ADD, 255, 255, 100, 103}, Case{DECO_SUBTRACT, 255, 255, 0, 0},
	                     Case{DECO_SUBTRACT, 255, 255, 100, 97}, Case{DECO_MULTIPLY, 0, 255, 200, 200},
	                     Case{DECO_DIVIDE, 255, 255, 200, 198}, Case{7, 255, 255, 200, 200}}) {
		// gtest runs SetUp once before the test body; it is called again because each case puts
		// its dust on the same pixel.
		SetUp();
		const int dust = Put(PT_DUST, 100, 100);
		Deco(dust) = 0x80000000u | c.before << 16 | 0x1020;
		// With a strength of 2.55, adding turns 100 into 102.55, stored as 103, and subtracting
		// gives 97.45, stored as 97. Dividing 200 by 1.01 gives 198. The unknown mode 7 changes
		// nothing.
		sim->DecoratePixel(100, 100, c.argument, 0, 0, c.alpha, c.mode);
		EXPECT_EQ((Deco(dust) >> 16) & 0xFF, c.after) << "mode " << c.mode << " on red " << c.before;
		EXPECT_EQ(Deco(dust) >> 24, 0x80u) << "alpha stays";
		EXPECT_EQ(Deco(dust) & 0xFFFF, 0x1020u) << "green and blue unchanged by a zero argument";
	}
}

TEST_F(DecorationTest, SmudgeAveragesTheRingOfDecoratedNeighbours)
{
	// The ring is the 5 x 5 square without the 13 pixels at most two steps from the centre, which
	// leaves 12.
	for (int dx = -2; dx <= 2; dx++)
		for (int dy = -2; dy <= 2; dy++)
			if (std::abs(dx) + std::abs(dy) > 2)
				Deco(Put(PT_DUST, 100 + dx, 100 + dy)) = 0xFF102030u;
	const int centre = Put(PT_DUST, 100, 100);
	Put(PT_DUST, 101, 100); // an inner neighbour, undecorated, is not part of the ring
	sim->DecoratePixel(100, 100, 0, 0, 0, 0, DECO_SMUDGE);
	EXPECT_EQ(Deco(centre), 0xFC102030u) << "an undecorated particle comes out slightly clearer";
}

TEST_F(DecorationTest, SmudgeNeedsRoomAndDecoratedNeighbours)
{
	const int lonely = Put(PT_DUST, 100, 100);
	Deco(lonely) = 0xFF000000u;
	sim->DecoratePixel(100, 100, 0, 0, 0, 0, DECO_SMUDGE);
	EXPECT_EQ(Deco(lonely), 0xFF000000u);

	const int edge = Put(PT_DUST, 3, 100);
	// This neighbour is in the ring of 3,100, so it is the nearness to the border that stops the
	// smudge.
	Deco(Put(PT_DUST, 1, 98)) = 0xFFFFFFFFu;
	sim->DecoratePixel(3, 100, 0, 0, 0, 0, DECO_SMUDGE);
	EXPECT_EQ(Deco(edge), 0u);
}

TEST_F(DecorationTest, ThinLineStampsTheCornerAfterEachStep)
{
	for (auto [x, y] : {std::pair{10, 10}, {10, 11}, {11, 10}, {11, 11}, {11, 12}})
		Put(PT_DUST, x, y);
	Brush dot({0, 0});
	// Column 10 gets its start and, after the step in y, the corner 10,11. The last column must
	// not step on to 11,12.
	sim->DecorateLine(10, 10, 11, 11, 255, 0, 0, 255, DECO_DRAW, &dot);
	EXPECT_NE(DecoOn(10, 10), 0u);
	EXPECT_NE(DecoOn(10, 11), 0u);
	EXPECT_NE(DecoOn(11, 11), 0u);
	EXPECT_EQ(DecoOn(11, 10), 0u);
	EXPECT_EQ(DecoOn(11, 12), 0u);
}

TEST_F(DecorationTest, BoxAndBrushDecorateEveryParticleUnderThem)
{
	sim->PaintParticleBox(100, 100, 109, 109, PT_DUST, 0);
	// The corners are given from right to left and bottom to top, and the box must still cover x
	// 100..109 and y 100..104.
	sim->DecorateBox(109, 104, 100, 100, 0, 255, 0, 255, DECO_DRAW);
	EXPECT_EQ(DecoOn(100, 100), 0xFF00FF00u);
	EXPECT_EQ(DecoOn(109, 104), 0xFF00FF00u);
	EXPECT_EQ(DecoOn(100, 105), 0u);

	Brush brush({1, 1});
	sim->DecorateBrush(105, 107, 0, 0, 255, 255, DECO_DRAW, &brush);
	EXPECT_EQ(DecoOn(104, 106), 0xFF0000FFu);
	EXPECT_EQ(DecoOn(106, 108), 0xFF0000FFu);
	EXPECT_EQ(DecoOn(107, 107), 0u);
}

TEST_F(DecorationTest, FillFollowsTheRenderedColour)
{
	std::vector<std::uint32_t> frame(std::size_t(WINDOWW) * WINDOWH, 0x000000);
	GraphicsContext renderer;
	renderer.target = frame.data();
	// A rendered patch of 20 x 10 pixels, with particles inside and beyond it.
	for (int y = 100; y < 110; y++)
		for (int x = 100; x < 120; x++)
			frame[y * WINDOWW + x] = 0x808080;
	// The dust runs past the patch on both sides, so the fill can only stop at the change of
	// rendered colour, not for want of particles.
	sim->PaintParticleBox(95, 105, 125, 105, PT_DUST, 0);

	sim->DecorateFill(renderer, 110, 105, 255, 0, 0, 255, 0x8F, 0x80, 0x80);
	EXPECT_EQ(DecoOn(110, 105), 0u) << "15 steps from the reference: not similar";

	sim->DecorateFill(renderer, 110, 105, 255, 0, 0, 255, 0x86, 0x84, 0x80);
	EXPECT_EQ(DecoOn(100, 105), 0xFFFF0000u);
	EXPECT_EQ(DecoOn(119, 105), 0xFFFF0000u);
	EXPECT_EQ(DecoOn(120, 105), 0u);
	EXPECT_EQ(DecoOn(99, 105), 0u);
}
} // namespace
