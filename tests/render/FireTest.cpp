#include "RenderFixture.h"

using FireTest = RenderTest;

TEST_F(FireTest, WithoutFireModesTheFirePassDoesNothing)
{
	renderer->SetRenderModes({RENDER_BASC});
	renderer->fireRed[50][50] = 255;
	renderer->RenderFire();
	EXPECT_EQ(renderer->fireRed[50][50], 255);
	EXPECT_EQ(At(201, 201), 0u);
}

TEST_F(FireTest, ALoneCellGlowsThenBlursInWalkingOrder)
{
	renderer->fireRed[50][50] = 255;
	renderer->RenderFire();
	// The kernel's centre is 193: the cell's middle pixels get 255 at that alpha.
	EXPECT_EQ(At(201, 201), PixelRGB((255 * 193) >> 8, 0, 0));
	EXPECT_EQ(At(202, 202), PixelRGB((255 * 193) >> 8, 0, 0));
	EXPECT_EQ(At(196, 196), 0u);
	EXPECT_EQ(At(207, 207), 0u);
	// The neighbours walked before the cell saw its old 255, those after its new value.
	const int expected[3][3] = {{11, 12, 12}, {13, 126, 5}, {4, 5, 4}};
	for (int dy = -1; dy <= 1; dy++)
		for (int dx = -1; dx <= 1; dx++)
			EXPECT_EQ(renderer->fireRed[50 + dy][50 + dx], expected[dy + 1][dx + 1]) << dx << ", " << dy;
	EXPECT_EQ(renderer->fireGreen[50][50], 0);
}

TEST_F(FireTest, FaintCellsFadeToNothing)
{
	for (auto [value, after] : {std::pair{9, 0}, {10, 1}, {100, 46}}) {
		Refresh();
		renderer->fireBlue[100][200] = std::uint8_t(value);
		renderer->RenderFire();
		EXPECT_EQ(renderer->fireBlue[100][200], after) << value;
	}
}

TEST_F(FireTest, TheGlowIsHalvedWhileAnElementIsFound)
{
	renderer->highlightedElement = PT_WATR;
	renderer->fireRed[50][50] = 255;
	renderer->RenderFire();
	EXPECT_EQ(At(201, 201), PixelRGB((255 * 96) >> 8, 0, 0));
}

TEST_F(FireTest, TheGlowOfTheTopLeftCellIsCutAtTheEdges)
{
	renderer->fireGreen[0][0] = 255;
	renderer->fireGreen[YCELLS - 1][XCELLS - 1] = 255;
	renderer->RenderFire();
	EXPECT_GT(PixelGreen(At(0, 0)), 0);
	EXPECT_GT(PixelGreen(At(1602, 902)), 0);
}

TEST_F(FireTest, TheKernelFollowsTheIntensity)
{
	const int centre = 193, corner = 0, edge = 11;
	EXPECT_EQ(renderer->fireAlpha[5][5], centre);
	EXPECT_EQ(renderer->fireAlpha[0][5], edge);
	EXPECT_EQ(renderer->fireAlpha[11][11], corner);
	EXPECT_EQ(renderer->fireAlpha[8][3], 68);
	for (float intensity : {0.0f, -1.0f, NAN}) {
		renderer->SetFireIntensity(intensity);
		EXPECT_EQ(renderer->fireAlpha[5][5], 0) << intensity;
	}
	renderer->SetFireIntensity(1e30f);
	EXPECT_GT(renderer->fireAlpha[5][5], 255);
}
