/*
 * Checks what is laid over or under the particles in a frame: air displays, gravity marks, the
 * flash, signs, the zoom window, trails and lensing. Tests set fields of the world or settings of
 * the renderer, call either one drawing step or RenderFrame, and read single pixels back. World
 * fields are indexed row first and by cell, with 4 pixels to a cell, so [10][20] covers x 80 to 83
 * and y 40 to 43. Expected colours are written as the same integer blends the drawing makes.
 */
#include "RenderFixture.h"

#include "simulation/Signs.h"

using FrameTest = RenderTest;

TEST_F(FrameTest, AirDisplaysColourWholeCells)
{
	struct Case
	{
		unsigned int display;
		float pressure, vx, vy, heat;
		Pixel expected;
	};
	// A pressure of 8 gives full red and -4 half blue, 127. In the velocity display the speeds
	// give red and blue by size, whatever their sign, and positive pressure gives green: 4, 2 and
	// -8 make 127, 63 and 255. The heat case is the coldest heat colour at 0.7 of its strength.
	const Case cases[] = {
	    {DISPLAY_AIRP, 8, 0, 0, 0, 0xFF0000},
	    {DISPLAY_AIRP, -4, 0, 0, 0, 0x00007F},
	    {DISPLAY_AIRV, 2, 4, -8, 0, PixelRGB(127, 63, 255)},
	    {DISPLAY_AIRV, -2, 0, 0, 0, 0},
	    {DISPLAY_AIRC, 0, 24, 0, 0, 0xFFFFFF},
	    {DISPLAY_AIRC, 16, 0, 0, 0, 0xFF0000},
	    {DISPLAY_AIRH, 0, 0, 0, 0, PixelRGB(int(43 * 0.7f), 0, int(255 * 0.7f))},
	    // Pressure is chosen before the others.
	    {DISPLAY_AIRP | DISPLAY_AIRV, 8, 8, 8, 0, 0xFF0000},
	    {DISPLAY_AIRP, NAN, 0, 0, 0, 0},
	};
	for (const Case &c : cases) {
		// Starts each case afresh, so that no colour from the last one is left in the pixels read.
		Refresh();
		sim->ambientHeatEnabled = 1;
		sim->pressure[10][20] = c.pressure;
		sim->velocityX[10][20] = c.vx;
		sim->velocityY[10][20] = c.vy;
		sim->ambientHeat[10][20] = c.heat;
		renderer->SetDisplayModes({c.display});
		renderer->DrawAirDisplay();
		// Two opposite corners of the cell are read, to show that the whole block is filled.
		EXPECT_EQ(At(80, 40), c.expected) << c.display << " " << c.pressure;
		EXPECT_EQ(At(83, 43), c.expected) << c.display << " " << c.pressure;
	}
}

TEST_F(FrameTest, TheHeatDisplayNeedsAmbientHeat)
{
	sim->ambientHeatEnabled = 0;
	sim->pressure[0][0] = 8;
	// With ambient heat off the heat display stays black, even with the pressure mode set beside
	// it and pressure in the cell.
	for (const std::vector<unsigned int> &modes : {std::vector{DISPLAY_AIRH}, {DISPLAY_AIRP, DISPLAY_AIRH}}) {
		renderer->SetDisplayModes(modes);
		renderer->DrawAirDisplay();
		EXPECT_EQ(At(0, 0), 0u);
	}
	// While an element is highlighted the air display is dimmed to a tenth: 255 becomes 25.
	renderer->highlightedElement = PT_DUST;
	renderer->SetDisplayModes({DISPLAY_AIRP});
	renderer->DrawAirDisplay();
	EXPECT_EQ(At(0, 0), PixelRGB(25, 0, 0));
}

TEST_F(FrameTest, GravityFieldLinesTrailAgainstTheField)
{
	renderer->gravityField = true;
	// Cell [10][10] has its point at (40, 40). The field pulls right, so four dots run left from x
	// = 39 to 36. The second cell's field is too weak to draw.
	sim->gravityX[10][10] = 2;
	sim->gravityX[20][10] = 0.0005f;
	sim->gravityY[20][10] = 0.0005f;
	renderer->DrawGravityField();
	for (int dot = 1; dot <= 4; dot++)
		EXPECT_EQ(At(40 - dot, 40), PixelRGB(39, 39, 39)) << dot;
	EXPECT_EQ(At(40 - 5, 40), 0u);
	EXPECT_EQ(At(40, 80), 0u);
	EXPECT_EQ(At(39, 80), 0u);
	// Cleared so that these cells add no dots to the second picture.
	sim->gravityX[10][10] = 0;
	sim->gravityX[20][10] = sim->gravityY[20][10] = 0;

	// A field of no number draws no dot anywhere, not even a faint one.
	Fill(PixelRGB(100, 100, 100));
	// This cell's point is (40, 120), but no row can be worked out from NaN. The pixels read are
	// in row 0 of the columns the valid gravityX would give.
	sim->gravityX[30][10] = 2;
	sim->gravityY[30][10] = NAN;
	renderer->DrawGravityField();
	for (int dot = 1; dot <= 4; dot++)
		EXPECT_EQ(At(40 - dot, 0), PixelRGB(100, 100, 100)) << dot;
	sim->gravityX[30][10] = sim->gravityY[30][10] = 0;
}

TEST_F(FrameTest, GravityZonesMarkOpenCells)
{
	renderer->showGravityZones = true;
	renderer->RenderFrame();
	// Both pixels lie in the same cell, so its pattern mixes a yellow and a grey, each blended at
	// 120 of 256 over black.
	EXPECT_EQ(At(5, 5), PixelRGB((255 * 120) >> 8, (200 * 120) >> 8, 0));
	EXPECT_EQ(At(5, 6), PixelRGB((32 * 120) >> 8, (32 * 120) >> 8, (32 * 120) >> 8));
}

TEST_F(FrameTest, TheEmpFlashFadesWithItsLevel)
{
	struct Case
	{
		int level;
		bool effects;
		Pixel expected;
	};
	// Levels 41 and 1000 give the same colour, so the strength stops growing with the level. At 10
	// both the colour and the alpha are lower. The last case keeps the level but takes away the
	// mode that shows effects.
	const Case cases[] = {
	    {41, true, PixelRGB((100 * 92) >> 8, (160 * 92) >> 8, (255 * 92) >> 8)},
	    {1000, true, PixelRGB((100 * 92) >> 8, (160 * 92) >> 8, (255 * 92) >> 8)},
	    {10, true, PixelRGB((25 * 23) >> 8, (115 * 23) >> 8, (255 * 23) >> 8)},
	    {0, true, 0},
	    {41, false, 0},
	};
	for (const Case &c : cases) {
		Refresh();
		sim->empFlash = c.level;
		renderer->SetRenderModes({c.effects ? RENDER_BASC : RENDER_FIRE});
		renderer->RenderFrame();
		// The flash ends with the world: (1599, 899) is its last pixel and x = 1600 lies outside.
		EXPECT_EQ(At(1599, 899), c.expected) << c.level;
		EXPECT_EQ(At(1600, 899), 0u) << c.level;
	}
	sim->empFlash = 0;
}

TEST_F(FrameTest, SignsAreBoxedWithAPointerAndLinksColoured)
{
	auto count = [this](Pixel colour) {
		int n = 0;
		for (int y = 0; y < 40; y++)
			for (int x = 0; x < 300; x++)
				n += At(x, y) == colour;
		return n;
	};
	const Pixel yellow = PixelRGB(211, 211, 40), white = 0xFFFFFF, blue = 0x00BFFF;
	for (auto [text, colour] : {std::pair{"{b|Go}", yellow}, {"Go", white}, {"{c:1|Go}", blue}}) {
		Refresh();
		sim->signs.emplace_back(text, 100, 10, Sign::centre);
		renderer->RenderFrame();
		// Each text must show its own colour and neither of the other two, so a wrong colour fails
		// twice.
		for (Pixel other : {yellow, white, blue})
			EXPECT_EQ(count(other) > 0, other == colour) << text;
		// The sign is near the top, so its box hangs below and the pointer runs down four pixels
		// from the sign's point.
		for (int k = 0; k < 4; k++)
			EXPECT_EQ(At(100, 10 + k), 0xC0C0C0u) << text << k;
		sim->signs.clear();
	}
}

TEST_F(FrameTest, TheZoomWindowMagnifiesWithAGrid)
{
	// Pixel (10, 20) is (1, 2) within the scope at (9, 18). At 8 times its size it starts at (8,
	// 16) in the window, with the eighth row and column left black as grid.
	renderer->target[10 + WINDOWW * 20] = 0xFF0000;
	renderer->zoomEnabled = true;
	renderer->zoomScopePosition = {9, 18};
	renderer->zoomWindowPosition = {600, 300};
	renderer->CompleteFrame();
	// Source pixel (1, 2) of the scope: a 7 × 7 block at (8, 16), then a black line.
	EXPECT_EQ(At(600 + 8, 300 + 16), 0xFF0000u);
	EXPECT_EQ(At(600 + 14, 300 + 22), 0xFF0000u);
	EXPECT_EQ(At(600 + 15, 300 + 22), 0u);
	EXPECT_EQ(At(600 + 14, 300 + 23), 0u);
	// The frame lies just outside the 32 × 8 = 256 pixel picture.
	EXPECT_EQ(At(600 - 2, 300 - 2), 0xC0C0C0u);
	EXPECT_EQ(At(600 + 256, 300 + 256), 0xC0C0C0u);
	// The scope's outline shows over the dark world.
	EXPECT_EQ(At(8, 17), 0xC0C0C0u);
	// The outline is one pixel outside the scope: 9 + 32 = 41 and 18 + 32 = 50.
	EXPECT_EQ(At(41, 50), 0xC0C0C0u);

	// A window partly off the surface is clipped.
	renderer->zoomWindowPosition = {1500, 800};
	// The scope also reaches past the world's last pixel here, so reading and drawing both have to
	// cope with the edge.
	renderer->zoomScopePosition = {1590, 890};
	renderer->CompleteFrame();
	EXPECT_EQ(At(1500 - 2, 800 - 2), 0xC0C0C0u);
}

TEST_F(FrameTest, PersistenceFadesTheStoredFrame)
{
	Place(PT_DUST, 100, 100);
	look.colr = 10, look.colg = 0, look.colb = 255;
	renderer->SetDisplayModes({DISPLAY_PERS});
	renderer->RenderFrame();
	// Each channel loses 1 per stored frame and stops at 0, so (10, 0, 255) is kept as (9, 0,
	// 254).
	EXPECT_EQ(renderer->persistenceBuffer[100 + WINDOWW * 100], PixelRGB(9, 0, 254));
	// With the particle gone nothing renews the trail. Blue falls from 254 to 1 in 253 frames, and
	// one more ends it.
	sim->Clear();
	for (int frame = 0; frame < 253; frame++)
		renderer->RenderFrame();
	EXPECT_EQ(renderer->persistenceBuffer[100 + WINDOWW * 100], PixelRGB(0, 0, 1));
	renderer->RenderFrame();
	EXPECT_EQ(renderer->persistenceBuffer[100 + WINDOWW * 100], 0u);
	// Switching persistence off forgets the trail.
	renderer->persistenceBuffer[5] = 0x123456;
	renderer->RemoveDisplayMode(DISPLAY_PERS);
	EXPECT_EQ(renderer->persistenceBuffer[5], 0u);
}

TEST_F(FrameTest, LensingAddsTheWarpedFrameBentByGravity)
{
	std::vector<Pixel> source(std::size_t(WINDOWW) * WINDOWH, 0);
	source[100 + WINDOWW * 100] = 0x203040;
	source[200 + WINDOWW * 100] = 0xF0F0F0;
	source[0 + WINDOWW * 300] = 0x101010;
	renderer->target[100 + WINDOWW * 100] = 0x102030;
	renderer->target[200 + WINDOWW * 100] = 0x303030;
	renderer->target[0 + WINDOWW * 300] = 0x050505;
	// Cell [75][0] covers x 0 to 3 and y 300 to 303, so the other two pixels are added unbent:
	// 0x102030 + 0x203040 = 0x305070, while 0x30 + 0xF0 is held at 0xFF.
	sim->gravityX[75][0] = 2;
	renderer->ApplyGravityLensing(source.data());
	EXPECT_EQ(At(100, 100), 0x305070u);
	EXPECT_EQ(At(200, 100), 0xFFFFFFu);
	// Its blue source would lie left of the world: the pixel keeps its colour.
	EXPECT_EQ(At(0, 300), 0x050505u);
	sim->gravityX[75][0] = 0;
}

TEST_F(FrameTest, AWarpedFrameEndsOnTheCanvas)
{
	Place(PT_DUST, 100, 100);
	renderer->SetDisplayModes({DISPLAY_WARP});
	renderer->RenderFrame();
	// Later drawing writes through target, so it must point at the canvas once the frame is done.
	EXPECT_EQ(renderer->target, canvas->Pixels());
	EXPECT_EQ(At(100, 100), PixelRGB(200, 100, 50));
}
