#include "RenderFixture.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>

using ParticlePassTest = RenderTest;

namespace
{
int scriptAsked = 0;
int scriptIndex = -1;

int ScriptGraphics(Renderer &, const Particle &, int, int, int &pixelMode, int &, int &colr, int &colg, int &colb,
                   int &, int &, int &, int &, int index)
{
	scriptAsked++;
	scriptIndex = index;
	pixelMode = PMODE_FLAT;
	colr = 1, colg = 2, colb = 3;
	return 0;
}
} // namespace

TEST_F(ParticlePassTest, ParticlesAreDrawnOnTheirRoundedPixelInsideTheWorld)
{
	Place(PT_DUST, 1599.6f, 50);
	Place(PT_DUST, -0.4f, 60);
	Place(PT_DUST, NAN, 70);
	Place(PT_DUST, 1e30f, 80);
	renderer->RenderParticles();
	EXPECT_EQ(At(1600, 50), 0u);
	EXPECT_EQ(At(1599, 50), 0u);
	EXPECT_EQ(At(0, 60), PixelRGB(200, 100, 50));
	EXPECT_EQ(At(0, 70), 0u) << "a particle at no number lies nowhere";
}

TEST_F(ParticlePassTest, LightHidesWhatLiesUnderItExceptFigures)
{
	Place(PT_WATR, 100, 100);
	Place(PT_STKM, 200, 100);
	sim->photons[100][100] = MapEntryFor(0, PT_PHOT);
	sim->photons[100][200] = MapEntryFor(0, PT_PHOT);
	renderer->RenderParticles();
	EXPECT_EQ(At(100, 100), 0u);
	EXPECT_EQ(At(200, 100), PixelRGB(200, 100, 50));
}

TEST_F(ParticlePassTest, CacheableGraphicsAreAskedOnceInTheRenderersLife)
{
	for (int cacheable : {1, 0}) {
		Refresh();
		look.cacheable = cacheable;
		for (int x = 100; x < 103; x++)
			Place(PT_DUST, float(x), 100);
		renderer->RenderParticles();
		renderer->RenderParticles();
		EXPECT_EQ(asked, cacheable ? 1 : 6);
	}
}

TEST_F(ParticlePassTest, ScriptGraphicsReplaceOnlyAnElementsOwnGraphics)
{
	const int dust = Place(PT_DUST, 100, 100);
	Place(PT_WATR, 110, 100);
	sim->elements[PT_WATR].Graphics = nullptr;
	renderer->scriptElementGraphics = &ScriptGraphics;
	renderer->scriptGraphics[PT_DUST] = true;
	renderer->scriptGraphics[PT_WATR] = true;
	scriptAsked = 0;
	renderer->RenderParticles();
	EXPECT_EQ(scriptAsked, 1);
	EXPECT_EQ(scriptIndex, dust);
	EXPECT_EQ(asked, 0);
	EXPECT_EQ(At(100, 100), PixelRGB(1, 2, 3));
	EXPECT_EQ(At(110, 100), sim->elements[PT_WATR].Colour);
	EXPECT_TRUE(renderer->graphicsCache[PT_WATR].valid);
}

TEST_F(ParticlePassTest, BasicColoursAskNoGraphicsAndShowNoDecoration)
{
	const int slot = Place(PT_DUST, 100, 100);
	Part(slot).dcolour = 0xFF00FF00;
	look.pixelMode = int(PMODE_GLOW);
	renderer->SetColourMode(COLOUR_BASC);
	renderer->RenderParticles();
	EXPECT_EQ(asked, 0);
	EXPECT_EQ(At(100, 100), sim->elements[PT_DUST].Colour);
	EXPECT_EQ(At(101, 100), 0u);
}

TEST_F(ParticlePassTest, DecorationsMixByTheirAlpha)
{
	struct Case
	{
		unsigned int dcolour;
		bool blackOnly;
		Pixel expected;
	};
	const Case cases[] = {
	    {0xFF00FF00, false, 0x00FF00},
	    {0x0000FF00, false, PixelRGB(200, 100, 50)},
	    {0x80000000, false, PixelRGB((127 * 200) >> 8, (127 * 100) >> 8, (127 * 50) >> 8)},
	    // Thumbnails without decorations show only near-black opaque ones, as black.
	    {0xFA050505, true, 0x000000},
	    {0xFF060000, true, PixelRGB(200, 100, 50)},
	    {0xF9000000, true, PixelRGB(200, 100, 50)},
	};
	for (const Case &c : cases) {
		Refresh();
		renderer->blackDecorationsOnly = c.blackOnly;
		Part(Place(PT_DUST, 100, 100)).dcolour = c.dcolour;
		renderer->RenderParticles();
		EXPECT_EQ(At(100, 100), c.expected) << std::hex << c.dcolour;
	}
}

// A script's graphics routine may switch decorations on while the pass is drawing: every
// particle drawn after it shows its decoration, whatever its element.
TEST_F(ParticlePassTest, DecorationsSwitchedOnByAScriptShowOnTheParticlesDrawnAfter)
{
	Place(PT_DUST, 100, 100);
	Part(Place(PT_WATR, 110, 100)).dcolour = 0xFF0000FF;
	renderer->scriptElementGraphics = [](Renderer &renderer, const Particle &, int, int, int &pixelMode, int &, int &,
	                                     int &, int &, int &, int &, int &, int &, int) {
		renderer.decorations = 1;
		pixelMode = PMODE_FLAT;
		return 0;
	};
	renderer->scriptGraphics[PT_DUST] = true;
	// The first pass fills the graphics cache, so that water is a flat, cached colour in the second.
	for (int pass = 0; pass < 2; pass++) {
		renderer->decorations = 0;
		renderer->RenderParticles();
	}
	EXPECT_EQ(At(110, 100), 0x0000FFu);
}

// A graphics routine fed wild fields may answer colours far beyond a byte; decorated,
// they saturate like any other colour.
TEST_F(ParticlePassTest, DecoratingAWildColourSaturates)
{
	look.colr = INT_MAX, look.colg = INT_MIN, look.colb = 1 << 30;
	Part(Place(PT_DUST, 100, 100)).dcolour = 0x80102030;
	renderer->RenderParticles();
	EXPECT_EQ(At(100, 100), PixelRGB(255, 0, 255));
}

TEST_F(ParticlePassTest, HeatColoursFollowTheTemperatureAndSoftenGlows)
{
	look.pixelMode = int(PMODE_GLOW);
	Part(Place(PT_DUST, 100, 100)).temp = 0;
	Part(Place(PT_DUST, 200, 100)).temp = 9999;
	renderer->SetColourMode(COLOUR_HEAT);
	renderer->SetRenderModes({RENDER_BASC, RENDER_GLOW});
	renderer->RenderParticles();
	// The glow became a blur: the centre is blended at 30.
	EXPECT_EQ(At(100, 100), PixelRGB((43 * 30) >> 8, 0, (255 * 30) >> 8));
	EXPECT_EQ(At(200, 100), PixelRGB((255 * 30) >> 8, 0, (212 * 30) >> 8));
}

TEST_F(ParticlePassTest, LifeColoursAreGreyByTheSquareRootOfLife)
{
	Part(Place(PT_DUST, 100, 100)).life = 0;
	Part(Place(PT_DUST, 110, 100)).life = 25;
	renderer->SetColourMode(COLOUR_LIFE);
	renderer->RenderParticles();
	EXPECT_EQ(At(100, 100), PixelRGB(128, 128, 128));
	const int grey = int(std::sin(5 * 0.4) * 100 + 128);
	EXPECT_EQ(At(110, 100), PixelRGB(grey, grey, grey));
}

TEST_F(ParticlePassTest, TheFoundElementIsRedAndTheRestDim)
{
	Place(PT_WATR, 100, 100);
	Place(PT_DUST, 110, 100);
	renderer->highlightedElement = PT_WATR;
	renderer->RenderParticles();
	EXPECT_EQ(At(100, 100), 0xFF0000u);
	EXPECT_EQ(At(110, 100), PixelRGB(20, 10, 5));
}

TEST_F(ParticlePassTest, TheGridCrossesTheWorldOnly)
{
	struct Case
	{
		int size;
		int litX, darkX;
	};
	for (auto [size, litX, darkX] : {Case{1, 4, 5}, {-3, -1, 4}, {1 << 30, 0, 4}}) {
		Refresh();
		renderer->gridSize = size;
		renderer->RenderParticles();
		if (litX >= 0) {
			EXPECT_EQ(At(litX, 1), PixelRGB(31, 31, 31)) << size;
		}
		EXPECT_EQ(At(darkX, 1), 0u) << size;
		EXPECT_EQ(At(1600, 0), 0u) << size;
		EXPECT_EQ(At(1605, 4), 0u) << size;
	}
}

TEST_F(ParticlePassTest, StickmenAreDrawnFromTheirRecords)
{
	look.pixelMode = int(PSPEC_STICKMAN);
	const int man = Place(PT_STKM, 100, 100);
	Part(man).life = 5;
	StickmanRecord &record = sim->player;
	record.element = PT_DUST;
	// Knee 1, foot 1, knee 2, foot 2: current x and y first.
	const float legs[4][2] = {{97, 106}, {97, 110}, {103, 106}, {103, 110}};
	for (int point = 0; point < 4; point++) {
		record.legPoints[4 * point] = legs[point][0];
		record.legPoints[4 * point + 1] = legs[point][1];
	}
	record.hasRocketBoots = 1;
	record.command = STICKMAN_RIGHT;
	const int fighter = Place(PT_FIGH, 300, 100);
	Part(fighter).tmp = 100;
	renderer->cursorX = 101;
	renderer->cursorY = 99;
	renderer->RenderParticles();

	const Pixel dust = sim->elements[PT_DUST].Colour;
	EXPECT_EQ(At(98, 102), dust);
	EXPECT_EQ(At(102, 98), dust);
	EXPECT_EQ(At(100, 100), 0u) << "the head is an outline";
	EXPECT_EQ(At(98, 105), 0xFFFFFFu) << "the hip-to-knee line";
	EXPECT_EQ(At(97, 108), 0xFFFFFFu);
	EXPECT_EQ(At(97, 110), 0xFF0000u) << "foot 1 is not thrusting";
	EXPECT_EQ(At(103, 110), 0x00FF00u) << "foot 2 is";
	EXPECT_EQ(At(104, 110), PixelRGB((255 * 223) >> 8, 0, (255 * 223) >> 8));
	EXPECT_EQ(At(300, 100), 0u) << "a fighter without its record";

	// The life label: "  5" with its left edge 12 pixels left of the cursor, 12 up.
	Canvas expected;
	expected.Clear();
	expected.DrawTextRun(101 - 12, 99 - 12, "  5", 255, 255, 255, 255);
	for (int y = 87; y < 97; y++)
		for (int x = 80; x < 100; x++)
			ASSERT_EQ(At(x, y), expected.Pixels()[x + WINDOWW * y]) << x << ", " << y;
}

TEST_F(ParticlePassTest, PortalLinesAreDrawnOnlyInDebugModeWithoutPersistence)
{
	look.pixelMode = int(EFFECT_DBGLINES | PMODE_FLAT);
	const int in = Place(PT_PRTI, 100, 100);
	const int out = Place(PT_PRTO, 140, 100);
	Part(in).temp = Part(out).temp = 273.15f;
	sim->pmap[100][100] = MapEntryFor(in, PT_PRTI);
	renderer->SetRenderModes({RENDER_EFFE | RENDER_BASC});
	renderer->cursorX = 100;
	renderer->cursorY = 100;
	for (auto [debug, display, drawn] : {std::tuple{true, 0u, true}, {false, 0u, false}, {true, DISPLAY_PERS, false}}) {
		canvas->Clear();
		renderer->debugMode = debug;
		renderer->SetDisplayModes(display ? std::vector<unsigned int>{display} : std::vector<unsigned int>{});
		renderer->RenderParticles();
		EXPECT_EQ(At(120, 100), drawn ? 0xC0C0C0u : 0u) << debug << display;
	}
	sim->pmap[100][100] = 0;
}

TEST_F(ParticlePassTest, HotElementsGlowAsTheyNearTheirMeltingPoint)
{
	// Melting at 1200 K, the glow starts above 400 K; at 800 K it is 400 K along its
	// 2000 K curve, and from 1200 K on it stays at 800.
	struct Case
	{
		float temp;
		Pixel expected;
	};
	for (auto [temp, expected] :
	     {Case{400, PixelRGB(50, 100, 100)}, {800, PixelRGB(182, 90, 37)}, {5000, PixelRGB(255, 118, 77)}}) {
		Refresh();
		sim->elements[PT_DUST].Properties |= PROP_HOT_GLOW;
		sim->elements[PT_DUST].HighTemperature = 1200;
		look.colr = 50, look.colg = 100, look.colb = 100;
		Part(Place(PT_DUST, 100, 100)).temp = temp;
		// The first frame asks the graphics, the second draws from the cached look.
		for (int frame = 0; frame < 2; frame++) {
			renderer->RenderParticles();
			EXPECT_EQ(At(100, 100), expected) << temp << " frame " << frame;
		}
	}
}

TEST_F(ParticlePassTest, TheHeatGradientShadesByTemperatureOverDecorations)
{
	// Warm: temp - 40 = 31, 16·sin(1.55) = 15.99 is added; cool: as much is taken.
	look.pixelMode = int(PMODE_FLAT | PMODE_GLOW);
	Part(Place(PT_DUST, 100, 100)).temp = 71.4f;
	Part(Place(PT_DUST, 110, 100)).temp = 9;
	Particle &decorated = Part(Place(PT_DUST, 120, 100));
	decorated.temp = 71.4f;
	decorated.dcolour = 0xFF000000;
	renderer->SetColourMode(COLOUR_GRAD);
	renderer->SetRenderModes({RENDER_BASC, RENDER_GLOW, RENDER_BLUR});
	renderer->RenderParticles();
	// The glow became a blur, whose centre blends the colour over itself at 30, which
	// takes one level off each channel: (255·c) >> 8.
	EXPECT_EQ(At(100, 100), PixelRGB(214, 114, 64));
	EXPECT_EQ(At(110, 100), PixelRGB(183, 83, 33));
	EXPECT_EQ(At(120, 100), PixelRGB(14, 14, 14));
	EXPECT_EQ(At(103, 100), PixelRGB((215 * 20) >> 8, (115 * 20) >> 8, (65 * 20) >> 8));
	EXPECT_EQ(At(104, 100), 0u) << "no glow reaches four pixels out";
}

TEST_F(ParticlePassTest, EachFigureHasItsHeadAndLegColours)
{
	struct Case
	{
		int type, carried;
		unsigned int colourMode;
		int highlighted;
		Pixel head, legs;
	};
	const Pixel dust = sim->elements[PT_DUST].Colour, water = sim->elements[PT_WATR].Colour;
	const Pixel dimDust = PixelRGB(PixelRed(dust) / 10, PixelGreen(dust) / 10, PixelBlue(dust) / 10);
	const Case cases[] = {
	    {PT_STKM, PT_DUST, COLOUR_DEFAULT, 0, dust, 0xFFFFFF},
	    // Carrying nothing usable, the head is pale blue; the second player's legs are blue.
	    {PT_STKM2, 0, COLOUR_DEFAULT, 0, PixelRGB(128, 128, 255), PixelRGB(100, 100, 255)},
	    {PT_FIGH, PT_WATR, COLOUR_DEFAULT, 0, water, 0xFFFFFF},
	    // In the heat display the whole figure takes its heat colour, 0 K here.
	    {PT_STKM, PT_DUST, COLOUR_HEAT, 0, PixelRGB(43, 0, 255), PixelRGB(43, 0, 255)},
	    {PT_STKM, PT_DUST, COLOUR_DEFAULT, PT_WATR, dimDust, PixelRGB(25, 25, 25)},
	    {PT_STKM, PT_DUST, COLOUR_DEFAULT, PT_STKM, 0xFF0000, 0xFF0000},
	};
	for (const Case &c : cases) {
		Refresh();
		look.pixelMode = int(PSPEC_STICKMAN);
		const int man = Place(c.type, 100, 100);
		Part(man).temp = 0;
		Part(man).tmp = 3;
		StickmanRecord &record = c.type == PT_STKM ? sim->player : c.type == PT_STKM2 ? sim->player2 : sim->fighters[3];
		record.element = c.carried;
		// Knee 1 three pixels left of the hip and three down; the other points beside it.
		const float legs[4][2] = {{97, 106}, {97, 110}, {103, 106}, {103, 110}};
		for (int point = 0; point < 4; point++) {
			record.legPoints[4 * point] = legs[point][0];
			record.legPoints[4 * point + 1] = legs[point][1];
		}
		renderer->SetColourMode(c.colourMode);
		renderer->highlightedElement = c.highlighted;
		renderer->RenderParticles();
		// A fighter's head is a diamond, a player's a square.
		if (c.type == PT_FIGH) {
			EXPECT_EQ(At(101, 101), c.head) << c.type;
			EXPECT_EQ(At(98, 98), 0u) << c.type;
		} else {
			EXPECT_EQ(At(98, 98), c.head) << c.type << " " << c.colourMode << " " << c.highlighted;
			EXPECT_EQ(At(101, 101), 0u) << c.type;
		}
		EXPECT_EQ(At(98, 105), c.legs) << c.type << " " << c.colourMode << " " << c.highlighted;
	}
}

// Bubbling water, clay, quartz and ceramic shade their own colour by a field. The
// shade is added whole, however large, and the channel is clamped only after the
// decoration is blended in: under a nearly opaque decoration even a shade of thousands
// still shows. Fields hold any int, and the sums are the exact ones.
TEST_F(ParticlePassTest, OwnShadesAreBlendedWholeUnderADecoration)
{
	struct Case
	{
		int type;
		int value; // tmp for clay, tmp2 for the others
		unsigned int dcolour;
	};
	const Case cases[] = {
	    {PT_CBNW, 100000, 0xFE000000},  {PT_CBNW, -100000, 0xFEFFFFFF}, {PT_CBNW, INT_MAX, 0x80102030},
	    {PT_CLST, 300, 0xFE000000},     {PT_CLST, INT_MIN, 0xFEFFFFFF}, {PT_QRTZ, -1000, 0xFEFFFFFF},
	    {PT_QRTZ, INT_MAX, 0xFC000000}, {PT_CRMC, 700, 0xFC000000},     {PT_CRMC, INT_MIN, 0xFEFFFFFF},
	    {PT_PQRT, 400, 0xFD204060},
	};
	// What each element adds to red, green and blue, in whole 64-bit arithmetic.
	auto shades = [](int type, std::int64_t v) -> std::array<std::int64_t, 3> {
		switch (type) {
		case PT_CBNW:
			return {v - 20, 2 * (v - 20), 8 * (v - 20)};
		case PT_CRMC:
			return {v * 8 - 16, v * 8 - 16, v * 8 - 16};
		default:
			return {(v - 5) * 16, (v - 5) * 16, (v - 5) * 16};
		}
	};
	for (const Case &c : cases) {
		Refresh();
		const int slot = Put(c.type, 100, 100);
		ASSERT_GE(slot, 0);
		(c.type == PT_CLST ? Part(slot).tmp : Part(slot).tmp2) = c.value;
		Part(slot).dcolour = c.dcolour;
		renderer->RenderParticles();

		const unsigned int colour = sim->elements[c.type].Colour;
		const std::int64_t alpha = c.dcolour >> 24;
		const std::array<std::int64_t, 3> base{PixelRed(colour), PixelGreen(colour), PixelBlue(colour)};
		const std::array<std::int64_t, 3> decoration{PixelRed(c.dcolour), PixelGreen(c.dcolour), PixelBlue(c.dcolour)};
		const std::array<std::int64_t, 3> shade = shades(c.type, c.value);
		int expected[3];
		for (int k = 0; k < 3; k++) {
			const std::int64_t mixed = ((255 - alpha) * (base[k] + shade[k]) + (alpha + 1) * decoration[k]) >> 8;
			expected[k] = int(std::clamp<std::int64_t>(mixed, 0, 255));
		}
		EXPECT_EQ(At(100, 100), PixelRGB(expected[0], expected[1], expected[2]))
		    << c.type << " at " << c.value << " under " << std::hex << c.dcolour;
	}
}
