/*
 * Covers the renderer's lists of render and display modes, reading pixels back, and the colour
 * tables. A list holds the modes as they were given, and a single mask is the OR of its entries.
 * Changing a list rebuilds the mask and, when a mode that leaves traces is lost, also wipes the
 * fire grids and the persistence buffer.
 */
#include "RenderFixture.h"

#include "graphics/PixelImage.h"

using ModesTest = RenderTest;

TEST_F(ModesTest, ANewRendererDrawsBasicWithFireAndSparks)
{
	EXPECT_EQ(renderer->GetRenderModes(), (std::vector<unsigned int>{0x400F381, 0x3F380, 0x4F380}));
	// The three modes joined: 0x400F381 | 0x3F380 | 0x4F380 = 0x407F381.
	EXPECT_EQ(renderer->renderMode, 0x407F381u);
	EXPECT_TRUE(renderer->GetDisplayModes().empty());
	EXPECT_EQ(renderer->GetColourMode(), 0u);
	EXPECT_EQ(renderer->decorations, 1);
	EXPECT_EQ(renderer->zoomScopeSize, 32);
	EXPECT_EQ(renderer->zoomFactor, 8);
	// This starting value has its top byte set, so it lies outside the 24-bit colours.
	EXPECT_EQ(renderer->sampledColour, 0xFFFFFFFFu);
	EXPECT_EQ(renderer->presets[7].name, "Fancy Display");
	EXPECT_EQ(renderer->presets[7].displayModes, std::vector<unsigned int>{DISPLAY_WARP});
}

TEST_F(ModesTest, LosingTheLastFireModeForgetsTheGlow)
{
	renderer->fireRed[3][3] = 9;
	renderer->persistenceBuffer[7] = 9;
	// The modes share bits, so the mask has to be rebuilt from those left over. Clearing the
	// removed mode's bits would take some from the spark mode too.
	renderer->RemoveRenderMode(RENDER_FIRE);
	EXPECT_EQ(renderer->renderMode, 0x404F381u) << "sparks keep their soft fire";
	EXPECT_EQ(renderer->fireRed[3][3], 9);
	// A mode that is not in the list changes nothing, even though its bits overlap the mask.
	renderer->RemoveRenderMode(0x12345);
	EXPECT_EQ(renderer->renderMode, 0x404F381u);
	renderer->RemoveRenderMode(RENDER_SPARK);
	EXPECT_EQ(renderer->renderMode, 0x400F381u);
	// With the last fire mode gone no pass would fade the glow, so both buffers are emptied at
	// once.
	EXPECT_EQ(renderer->fireRed[3][3], 0);
	EXPECT_EQ(renderer->persistenceBuffer[7], 0u);
}

TEST_F(ModesTest, ListsKeepDuplicatesAndRemoveEveryCopy)
{
	renderer->SetRenderModes({RENDER_FIRE, RENDER_FIRE});
	EXPECT_EQ(renderer->GetRenderModes().size(), 2u);
	// Setting takes the list as given, but adding skips a mode already there.
	renderer->AddRenderMode(RENDER_FIRE);
	EXPECT_EQ(renderer->GetRenderModes().size(), 2u);
	renderer->RemoveRenderMode(RENDER_FIRE);
	EXPECT_TRUE(renderer->GetRenderModes().empty());
	EXPECT_EQ(renderer->renderMode, 0u);
}

TEST_F(ModesTest, AddingADisplayModeDropsTheAirDisplays)
{
	renderer->SetDisplayModes({DISPLAY_AIRP});
	renderer->AddDisplayMode(DISPLAY_WARP);
	EXPECT_EQ(renderer->GetDisplayModes(), std::vector<unsigned int>{DISPLAY_WARP});
	renderer->SetDisplayModes({DISPLAY_AIRP, DISPLAY_AIRV});
	// Both air displays go at once, and adding the same mode again makes no second copy.
	renderer->AddDisplayMode(DISPLAY_PERS);
	EXPECT_EQ(renderer->GetDisplayModes(), std::vector<unsigned int>{DISPLAY_PERS});
	renderer->AddDisplayMode(DISPLAY_PERS);
	EXPECT_EQ(renderer->GetDisplayModes(), std::vector<unsigned int>{DISPLAY_PERS});
	EXPECT_EQ(renderer->displayMode, DISPLAY_PERS);
	renderer->fireBlue[1][1] = 4;
	// Losing persistence wipes the fire grids as well as the trail.
	renderer->RemoveDisplayMode(DISPLAY_PERS);
	EXPECT_EQ(renderer->fireBlue[1][1], 0);
}

TEST_F(ModesTest, SamplingAndCapturingReadTheTarget)
{
	renderer->target[5] = 0x123456;
	renderer->SampleColourAt(5, 0);
	EXPECT_EQ(renderer->sampledColour, 0x123456u);
	// Points off the picture read as 0. Taken as a plain index, x = -1 in row 5 would give the end
	// of row 4.
	renderer->SampleColourAt(1617, 0);
	EXPECT_EQ(renderer->sampledColour, 0u);
	EXPECT_EQ(renderer->GetPixel(-1, 5), 0u);
	// The capture is as wide as the world, not the window, so rows must be copied one by one for
	// this pixel to land at (0, 1).
	renderer->target[WINDOWW] = 0xABCDEF;
	const auto frame = renderer->CaptureFrame();
	EXPECT_EQ(frame->Width(), XRES);
	EXPECT_EQ(frame->Height(), YRES);
	EXPECT_EQ(frame->At(0, 1), 0xABCDEFu);
	renderer->ClearTarget();
	EXPECT_EQ(At(5, 0), 0u);
}

TEST_F(ModesTest, TheHeatColoursPassThroughTheirStops)
{
	struct Case
	{
		float temperature;
		HeatColour colour;
	};
	// Table entries are 9 degrees apart, from 0 to 1023, and 768 × 9 + 8 still falls in entry 768.
	// Temperatures below the table take the first colour; those above it, and NaN, take the last.
	const Case cases[] = {
	    {0, {43, 0, 255}},        {-50, {43, 0, 255}},         {64 * 9, {0, 222, 251}},
	    {512 * 9, {255, 182, 0}}, {768 * 9 + 8, {255, 0, 23}}, {1023 * 9, {255, 0, 212}},
	    {9999, {255, 0, 212}},    {1e30f, {255, 0, 212}},      {NAN, {255, 0, 212}},
	};
	for (const Case &c : cases) {
		const HeatColour colour = HeatColourOf(c.temperature);
		EXPECT_EQ(colour.red, c.colour.red) << c.temperature;
		EXPECT_EQ(colour.green, c.colour.green) << c.temperature;
		EXPECT_EQ(colour.blue, c.colour.blue) << c.temperature;
	}
	// Neighbouring entries never jump.
	for (int entry = 0; entry < 1023; entry++) {
		const HeatColour a = HeatColourOf(float(entry * 9)), b = HeatColourOf(float(entry * 9 + 9));
		EXPECT_LE(std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue), 6) << entry;
	}
}

TEST_F(ModesTest, TheFlameGradientRunsFromBlackToGold)
{
	EXPECT_EQ(renderer->flameGradient[0], 0);
	// Each entry is three bytes, red first, so this is the red of entry 100 and the line below
	// reads the green of entry 199.
	EXPECT_EQ(renderer->flameGradient[100 * 3], 0x60);
	EXPECT_EQ(renderer->plasmaGradient[199 * 3 + 1], 0xFF);
}
