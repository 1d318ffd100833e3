#include "RenderFixture.h"

#include <functional>

// Each pixel mode drawn alone over black (or grey, where a faint trace must show), with
// the values worked out by hand from the pixel rules: blending gives (c·a) >> 8 over
// black, adding (c·a + old·255) >> 8 capped at 255.
class PixelModesTest : public RenderTest
{
protected:
	// A white particle at (100, 100) in the one mode, with the render modes that draw
	// every pixel mode.
	void DrawOne(unsigned int mode, const std::function<void(Particle &)> &setup = {}, unsigned int extraModes = 0)
	{
		look.pixelMode = int(mode);
		look.colr = look.colg = look.colb = 255;
		const int slot = Place(PT_DUST, 100, 100);
		if (setup)
			setup(Part(slot));
		renderer->SetRenderModes({RENDER_EFFE | RENDER_BASC | RENDER_GLOW | RENDER_BLUR | extraModes});
		renderer->RenderParticles();
	}
	int Grey(int x, int y) const { return PixelRed(At(x, y)); }
};

TEST_F(PixelModesTest, FlatBlendAndAddTouchOnlyTheParticlesPixel)
{
	for (auto [mode, expected] : {std::pair{PMODE_FLAT, 200}, {PMODE_BLEND, (200 * 128) >> 8}, {PMODE_ADD, 100}}) {
		Refresh();
		look.pixelMode = int(mode);
		look.cola = 128;
		look.colr = 200;
		Place(PT_DUST, 100, 100);
		renderer->RenderParticles();
		EXPECT_EQ(PixelRed(At(100, 100)), expected) << mode;
		EXPECT_EQ(At(101, 100), 0u) << mode;
	}
}

TEST_F(PixelModesTest, BlobIsSoftAroundAStoredCentre)
{
	// Blob rendering draws every particle as a blob.
	DrawOne(PMODE_FLAT, {}, RENDER_BLOB);
	EXPECT_EQ(Grey(100, 100), 255);
	EXPECT_EQ(Grey(101, 100), (255 * 223) >> 8);
	EXPECT_EQ(Grey(100, 99), (255 * 223) >> 8);
	EXPECT_EQ(Grey(99, 101), (255 * 112) >> 8);
	EXPECT_EQ(Grey(102, 100), 0);
}

TEST_F(PixelModesTest, GlowFadesOutToSevenPixels)
{
	DrawOne(PMODE_GLOW);
	EXPECT_EQ(Grey(100, 100), (255 * 192) >> 8);
	// The four nearest get 96 and then 5.
	EXPECT_EQ(Grey(101, 100), (255 * 5 + ((255 * 96) >> 8) * 255) >> 8);
	EXPECT_EQ(Grey(100, 95), (255 * 5) >> 8);
	EXPECT_EQ(Grey(105, 102), (255 * 5) >> 8);
	EXPECT_EQ(Grey(100, 94), 0);
	EXPECT_EQ(Grey(105, 103), 0);
}

TEST_F(PixelModesTest, BlurIsADiamondOfRadiusThree)
{
	DrawOne(PMODE_BLUR);
	const int thirty = (255 * 30) >> 8;
	const int twenty = (255 * 20) >> 8;
	EXPECT_EQ(Grey(100, 100), thirty);
	EXPECT_EQ(Grey(100, 101), (255 * 20 + thirty * 235) >> 8);
	EXPECT_EQ(Grey(101, 101), (255 * 10 + twenty * 245) >> 8);
	EXPECT_EQ(Grey(103, 100), twenty);
	EXPECT_EQ(Grey(102, 102), 0);
}

TEST_F(PixelModesTest, SparkArmsShrinkByAThirdUntilTheyVanish)
{
	// Life 100: the strength is 400..419, which lasts 17 rings, the last at alpha 0;
	// over grey 100 that ring still darkens a level.
	Fill(PixelRGB(100, 100, 100));
	DrawOne(PMODE_SPARK, [](Particle &part) { part.life = 100; });
	EXPECT_EQ(Grey(100, 100), 255);
	EXPECT_EQ(Grey(116, 100), 99);
	EXPECT_EQ(Grey(117, 100), 100);
	EXPECT_EQ(Grey(100, 116), 99);
	EXPECT_EQ(Grey(84, 100), 99);
}

TEST_F(PixelModesTest, FlaresReachFartherWithTheLongDecay)
{
	// A fast particle flares at full strength: its cross starts at 255 and ends where
	// 255·decay^k falls to a half, at 35 pixels for the short flare and 627 for the long.
	for (auto [mode, last] : {std::pair{PMODE_FLARE, 35}, {PMODE_LFLARE, 627}}) {
		Refresh();
		Fill(PixelRGB(100, 100, 100));
		DrawOne(mode, [](Particle &part) { part.vx = 20; });
		EXPECT_EQ(Grey(100, 100), 255) << mode;
		EXPECT_EQ(Grey(101, 101), 255) << mode;
		EXPECT_EQ(Grey(100 + last, 100), 99) << mode;
		EXPECT_EQ(Grey(101 + last, 100), 100) << mode;
	}
}

TEST_F(PixelModesTest, OrbitDotsSitAtTheirDistancesAndAvoidTheirPortal)
{
	for (auto [mode, portal] : {std::pair{EFFECT_GRAVIN, PT_PRTI}, {EFFECT_GRAVOUT, PT_PRTO}}) {
		Refresh();
		look.pixelMode = int(mode);
		look.colr = look.colg = 0;
		look.colb = 200;
		const int slot = Place(PT_DUST, 100, 100);
		// Distances 1 and 2 pixels (16ths), both at angle 0.
		Part(slot).life = 16 | 32 << 8;
		Part(slot).ctype = 0;
		sim->pmap[100][102] = MapEntryFor(slot, portal);
		renderer->SetRenderModes({RENDER_EFFE});
		renderer->RenderParticles();
		EXPECT_EQ(PixelBlue(At(101, 100)), (200 * (255 - 16)) >> 8) << mode;
		EXPECT_EQ(At(102, 100), 0u) << mode;
		// The two empty bytes put their dots on the particle itself, twice 200 at 255.
		EXPECT_EQ(PixelBlue(At(100, 100)), std::min(255, (200 * 255 + ((200 * 255) >> 8) * 255) >> 8)) << mode;
		sim->pmap[100][102] = 0;
	}
}

TEST_F(PixelModesTest, SoapDrawsALineToTheParticleItLinksTo)
{
	look.pixelMode = int(EFFECT_LINES);
	const int first = Place(PT_SOAP, 100, 100);
	const int second = Place(PT_SOAP, 110, 100);
	Part(first).ctype = 3;
	Part(first).tmp = second;
	Part(second).ctype = 4;
	renderer->RenderParticles();
	EXPECT_EQ(At(105, 100), PixelRGB(200, 100, 50));
	EXPECT_EQ(At(110, 100), PixelRGB(200, 100, 50));
	EXPECT_EQ(At(111, 100), 0u);
	// A link to a slot beyond the world's is not followed.
	Part(first).tmp = NPART;
	canvas->Clear();
	renderer->RenderParticles();
	EXPECT_EQ(At(105, 100), 0u);
}

TEST_F(PixelModesTest, FireModesCascadeIntoTheFireGrid)
{
	struct Case
	{
		unsigned int modes;
		int firea;
		std::uint8_t before, after;
	};
	const Case cases[] = {
	    // Blend at 127, then add at 127 / 8 = 15.
	    {FIRE_BLEND | FIRE_ADD, 255, 0, std::uint8_t(std::min(255, ((15 * 255) >> 8) + ((127 * 255) >> 8)))},
	    // Blending at alpha 0 darkens by one, and the cascade stops.
	    {FIRE_BLEND | FIRE_ADD, 1, 100, 99},
	    {FIRE_ADD, 255, 250, 255},
	    {FIRE_SOFT, 200, 0, (50 * 255) >> 8},
	};
	for (const Case &c : cases) {
		Refresh();
		look.pixelMode = int(c.modes);
		look.firea = c.firea;
		look.firer = 255;
		renderer->fireRed[25][25] = c.before;
		Place(PT_DUST, 101, 102);
		renderer->RenderParticles();
		EXPECT_EQ(renderer->fireRed[25][25], c.after) << c.modes << " " << c.firea;
	}
}

TEST_F(PixelModesTest, ModesTheRendererLacksFallBackToOnesItHas)
{
	// Adding fire without the fire modes becomes a glow, and a glow without glows a
	// blend: the flat pixel is then blended over at alpha 128.
	look.pixelMode = int(FIRE_ADD | PMODE_FLAT);
	look.cola = 128;
	Place(PT_DUST, 100, 100);
	renderer->SetRenderModes({RENDER_BASC});
	renderer->RenderParticles();
	EXPECT_EQ(PixelRed(At(100, 100)), (200 * 128 + 200 * 127) >> 8);
	// Without any mode at all nothing is drawn.
	canvas->Clear();
	renderer->SetRenderModes({});
	renderer->RenderParticles();
	EXPECT_EQ(At(100, 100), 0u);
}
