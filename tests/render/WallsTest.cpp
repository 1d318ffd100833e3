#include "RenderFixture.h"

#include "graphics/PixelImage.h"

using WallsTest = RenderTest;

TEST_F(WallsTest, SolidWallsFillTheirCellAndDimWhenAnElementIsFound)
{
	sim->wallMap[10][10] = WL_WALL;
	sim->wallMap[10][20] = WL_CNDTW;
	renderer->DrawWalls();
	for (int j = 0; j < 4; j++)
		for (int i = 0; i < 4; i++)
			EXPECT_EQ(At(40 + i, 40 + j), 0x808080u);
	renderer->highlightedElement = PT_WATR;
	renderer->DrawWalls();
	EXPECT_EQ(At(40, 40), 0x0C0C0Cu);
	EXPECT_EQ(At(81, 40), 0x808080u) << "the conductive wall's grey is drawn as it is";
	EXPECT_EQ(At(80, 40), PixelRGB(0xC0 / 10, 0xC0 / 10, 0xC0 / 10));
}

TEST_F(WallsTest, AnElectricWallOpensWhenPowered)
{
	sim->wallMap[10][10] = WL_EWALL;
	sim->wallMap[10][11] = WL_EWALL;
	sim->electricMap[10][11] = 1;
	renderer->DrawWalls();
	int closed = 0, open = 0;
	for (int j = 0; j < 4; j++)
		for (int i = 0; i < 4; i++) {
			const bool shut = At(40 + i, 40 + j) == 0x808080u;
			const bool dot = At(44 + i, 40 + j) == 0x808080u;
			closed += shut;
			open += dot;
			EXPECT_NE(shut, dot) << i << ", " << j;
		}
	EXPECT_EQ(closed, 12);
	EXPECT_EQ(open, 4);
}

TEST_F(WallsTest, PoweredConductorsGlowThroughTheFireGrid)
{
	sim->wallMap[10][10] = WL_CNDTR;
	sim->wallMap[10][11] = WL_CNDTR;
	sim->electricMap[10][10] = 1;
	renderer->DrawWalls();
	EXPECT_EQ(renderer->fireRed[10][10], 15);
	EXPECT_EQ(renderer->fireBlue[10][10], 15);
	EXPECT_EQ(renderer->fireRed[10][11], 0);
}

TEST_F(WallsTest, AStreamlineInStillAirIsOnlyItsMarker)
{
	// Air of no number marks the start pixel once, then leaves the world at once.
	for (float vx : {0.0f, NAN}) {
		Refresh();
		sim->wallMap[20][30] = WL_STRM;
		sim->velocityX[20][30] = vx;
		renderer->DrawWalls();
		Canvas expected;
		expected.Clear();
		if (vx != 0.0f)
			expected.AddPixel(122, 82, 255, 255, 255, 64);
		expected.DrawGlyph(120, 78, 141, 255, 255, 255, 128);
		for (int y = 70; y < 100; y++)
			for (int x = 110; x < 140; x++)
				ASSERT_EQ(At(x, y), expected.Pixels()[x + WINDOWW * y]) << x << ", " << y << " vx " << vx;
		EXPECT_EQ(At(0, 82), 0u) << vx;
		EXPECT_EQ(At(0, 0), 0u) << vx;
	}
	sim->velocityX[20][30] = 0;
}

TEST_F(WallsTest, StreamlinesPassTheirOwnRowButStopAtOthers)
{
	const Pixel traced = PixelRGB(63, 63, 63);
	const Pixel tracedTwice = PixelRGB(126, 126, 126);
	// Air moving right along row 20 carries the trace a pixel a step, for 1024 steps,
	// past a second streamline in that row, whose own trace runs beside it.
	for (int cx = 0; cx < XCELLS; cx++)
		sim->velocityX[20][cx] = 8;
	sim->wallMap[20][30] = WL_STRM;
	sim->wallMap[20][60] = WL_STRM;
	renderer->DrawWalls();
	EXPECT_EQ(At(200, 82), traced);
	EXPECT_EQ(At(300, 82), tracedTwice);
	EXPECT_EQ(At(122 + 1023, 82), tracedTwice);
	EXPECT_EQ(At(242 + 1023, 82), traced);
	EXPECT_EQ(At(242 + 1024, 82), 0u);

	// Moving down and right, it stops in the first streamline cell off its row and column.
	Refresh();
	for (int cy = 0; cy < YCELLS; cy++)
		for (int cx = 0; cx < XCELLS; cx++)
			sim->velocityX[cy][cx] = sim->velocityY[cy][cx] = 8;
	sim->wallMap[50][50] = WL_STRM;
	sim->wallMap[53][53] = WL_STRM;
	sim->velocityX[53][53] = sim->velocityY[53][53] = 0;
	renderer->DrawWalls();
	EXPECT_EQ(At(206, 206), traced);
	EXPECT_EQ(At(211, 211), traced);
	EXPECT_EQ(At(224, 224), 0u);
}

TEST_F(WallsTest, IconsRepeatTheWallPatterns)
{
	const auto stripe = Renderer::MakeWallIcon(WL_GRVTY, 8, 4);
	ASSERT_TRUE(stripe);
	const Pixel pc = PixelRGB((0xFF * 255) >> 8, (0xEE * 255) >> 8, 0);
	const Pixel gc = PixelRGB((0xAA * 255) >> 8, (0x99 * 255) >> 8, 0);
	const Pixel grey = 0x1F1F1F;
	const Pixel row0[8] = {pc, gc, grey, grey, pc, gc, grey, grey};
	const Pixel row3[8] = {gc, grey, grey, pc, gc, grey, grey, pc};
	for (int x = 0; x < 8; x++) {
		EXPECT_EQ(stripe->At(x, 0), row0[x]) << x;
		EXPECT_EQ(stripe->At(x, 3), row3[x]) << x;
	}
	const auto solid = Renderer::MakeWallIcon(WL_WALL, 26, 14);
	EXPECT_EQ(solid->At(25, 13), 0x7F7F7Fu);
	EXPECT_FALSE(Renderer::MakeWallIcon(18, 26, 14));
	EXPECT_FALSE(Renderer::MakeWallIcon(-1, 26, 14));
	// Every wall has an icon, and tiny ones draw inside themselves.
	for (int wall = 0; wall < UI_WALLCOUNT; wall++)
		for (auto [width, height] : {std::pair{26, 14}, {1, 1}, {0, 0}})
			EXPECT_TRUE(Renderer::MakeWallIcon(wall, width, height)) << wall;
}

TEST_F(WallsTest, EachStyleHasItsPattern)
{
	// Rows of a cell, top to bottom: P the wall's colour, G its glow colour, g the
	// stripe's grey 0x202020, c the conductive grey 0x808080, H the hole's 0x242424.
	struct Case
	{
		int wall;
		bool powered;
		const char *rows[4];
	};
	const Case cases[] = {
	    {WL_DTECT, false, {"P.P.", "....", ".P.P", "...."}},  {WL_LIQD, false, {"P.P.", "....", "P.P.", "...."}},
	    {WL_GRVTY, false, {"PGgg", "gPGg", "ggPG", "GggP"}},  {WL_CNDTW, false, {"PcPc", "cccc", "PcPc", "cccc"}},
	    {WL_EHOLE, false, {"H.H.", "....", "H.H.", "...."}},  {WL_EHOLE, true, {".H.H", "HHHH", ".H.H", "HHHH"}},
	    {WL_ERASEA, false, {"....", "....", "....", "...."}},
	};
	for (const Case &c : cases) {
		Refresh();
		sim->wallMap[10][10] = std::uint8_t(c.wall);
		sim->electricMap[10][10] = c.powered;
		renderer->DrawWalls();
		const WallTypeInfo &info = sim->wallTypes[c.wall];
		for (int j = 0; j < 4; j++)
			for (int i = 0; i < 4; i++) {
				const char key = c.rows[j][i];
				const Pixel expected = key == 'P'   ? Pixel(info.colour)
				                       : key == 'G' ? Pixel(info.eglow)
				                       : key == 'g' ? 0x202020
				                       : key == 'c' ? 0x808080
				                       : key == 'H' ? 0x242424
				                                    : 0;
				EXPECT_EQ(At(40 + i, 40 + j), expected) << c.wall << " at " << i << ", " << j;
			}
		sim->electricMap[10][10] = 0;
	}
}

TEST_F(WallsTest, BlobsGlowAroundTheWallPixelsInOrder)
{
	sim->wallMap[10][10] = WL_WALL;
	renderer->DrawWalls();
	EXPECT_EQ(At(44, 41), 0u);
	renderer->SetRenderModes({RENDER_BLOB});
	renderer->DrawWalls();
	// Right of the cell, (44, 41) is blended with grey 128 from (43, 40) at 64, from
	// (43, 41) at 112 and from (43, 42) at 64: 32, then 73, then 86.
	EXPECT_EQ(At(44, 41), PixelRGB(86, 86, 86));
	EXPECT_EQ(At(44, 39), PixelRGB(32, 32, 32));
	EXPECT_EQ(At(45, 41), 0u);
}

TEST_F(WallsTest, IconsOfTheSpecialWalls)
{
	const Pixel grey = 0x7F7F7F; // 0x808080 a shade darker
	struct Case
	{
		int wall;
		const char *rows[4];
		Pixel lit;
	};
	const Case cases[] = {
	    // The electric wall is closed left of width / 4 + y and open right of it.
	    {WL_EWALL, {"PP......", "P.PP.P.P", "PPPP....", "P.P.PP.P"}, grey},
	    {WL_DTECT, {"P.P.P.P.", "........", ".P.P.P.P", "........"}, PixelRGB(254, 127, 127)},
	    {WL_CNDTW, {"PcPcPcPc", "cccccccc", "PcPcPcPc", "cccccccc"}, PixelRGB(191, 191, 191)},
	};
	for (const Case &c : cases) {
		const auto icon = Renderer::MakeWallIcon(c.wall, 8, 4);
		ASSERT_TRUE(icon);
		for (int y = 0; y < 4; y++)
			for (int x = 0; x < 8; x++) {
				const char key = c.rows[y][x];
				const Pixel expected = key == 'P' ? c.lit : key == 'c' ? grey : 0;
				EXPECT_EQ(icon->At(x, y), expected) << c.wall << " at " << x << ", " << y;
			}
	}

	const Pixel red = 0xFE0000;
	const auto eraser = Renderer::MakeWallIcon(WL_ERASE, 26, 14);
	EXPECT_EQ(eraser->At(1, 0), grey);
	EXPECT_EQ(eraser->At(0, 0), 0u);
	EXPECT_EQ(eraser->At(2, 2), grey);
	EXPECT_EQ(eraser->At(0, 2), 0u);
	EXPECT_EQ(eraser->At(13, 1), grey);
	for (int x : {9, 10, 16, 17})
		EXPECT_EQ(eraser->At(x, 3), red) << x;

	// The rainbow: red climbs by 15 to 150, green and blue fall by 15 and blue turns back
	// at 5; each channel a shade darker.
	const auto all = Renderer::MakeWallIcon(WL_ERASEA, 26, 14);
	const Pixel band[4] = {PixelRGB(114, 134, 34), PixelRGB(129, 119, 19), PixelRGB(144, 104, 4),
	                       PixelRGB(149, 89, 19)};
	for (int x = 0; x < 4; x++) {
		EXPECT_EQ(all->At(x, 0), band[x]) << x;
		EXPECT_EQ(all->At(x, 13), band[x]) << x;
	}
	for (int x : {3, 4, 10, 11, 14, 15, 21, 22})
		EXPECT_EQ(all->At(x, 3), red) << x;

	// The streamline's frame, and its wave from a third of the way across.
	const auto stream = Renderer::MakeWallIcon(WL_STRM, 26, 14);
	EXPECT_EQ(stream->At(0, 0), 0x9F9F9Fu);
	EXPECT_EQ(stream->At(0, 7), 0x9F9F9Fu);
	EXPECT_EQ(stream->At(25, 13), 0x9F9F9Fu);
	EXPECT_EQ(stream->At(8, 5), 0xFEFEFEu);
	EXPECT_EQ(stream->At(10, 4), 0xFEFEFEu);
	EXPECT_EQ(stream->At(7, 5), 0u);
}
