#include "RenderFixture.h"

#include "common/Random.h"
#include "common/WorkerPool.h"

#include <random>

// The particle pass shared out among workers must draw what the pass in turn draws, pixel
// for pixel, feed the fire glow alike and take the same random draws in the same order,
// in every preset: with decorated and glowing particles, sparks, flares, figures, portals'
// debug lines, gold's and exotic matter's glitter and pipes, all over several bands.
class ParticleBandsTest : public RenderTest
{
protected:
	void ScatterEverything()
	{
		std::mt19937 scatter(7);
		for (int y = 60; y < 860; y++)
			for (int x = 100; x < 1500; x++)
				if (scatter() % 100 < 3) {
					const int type = 1 + int(scatter() % (PT_NUM - 1));
					if (sim->elements[type].Enabled)
						Put(type, x, y);
				}
		// Decorated particles, and a few stacked two deep.
		for (int slot = 0; slot <= sim->lastActiveIndex; slot += 7)
			Part(slot).dcolour = 0x80000000u | (std::uint32_t(slot) * 2654435761u & 0xFFFFFF);
		for (int n = 0; n < 300; n++)
			sim->CreateParticle(PLACE_FORCED, 100 + int(scatter() % 1400), 60 + int(scatter() % 800),
			                    1 + int(scatter() % (PT_NUM - 1)));
		Step(3);
		// Some particles hot enough to glow, of every element: a metal whose flat pixel is
		// cached is then drawn in full.
		for (int slot = 3; slot <= sim->lastActiveIndex; slot += 11)
			Part(slot).temp = 1500.0f + float(slot % 4000);
	}

	struct Drawing
	{
		Canvas canvas;
		Renderer renderer;
		Drawing(Simulation *sim, WorkerPool &workers) : renderer(&canvas, sim) { renderer.workers = &workers; }
	};

	static void Prepare(Renderer &renderer, const RenderPreset &preset, int cursorX, int cursorY)
	{
		renderer.SetRenderModes(preset.renderModes);
		renderer.SetDisplayModes(preset.displayModes);
		renderer.SetColourMode(preset.colourMode);
		renderer.debugMode = true;
		renderer.cursorX = cursorX;
		renderer.cursorY = cursorY;
	}

	// Draws a frame from a fixed seed; the next random number after it.
	static int DrawFrom(Renderer &renderer, unsigned int seed)
	{
		SeedRandom(seed);
		renderer.ClearTarget();
		renderer.RenderFrame();
		return Random();
	}
};

TEST_F(ParticleBandsTest, TheSharedPassDrawsWhatThePassInTurnDraws)
{
	ScatterEverything();
	ASSERT_GT(sim->lastActiveIndex, 20000);
	// The cursor rests on a portal, whose links debug mode draws across the world.
	int portal = -1;
	for (int slot = 0; slot <= sim->lastActiveIndex && portal < 0; slot++)
		if (TypeAt(slot) == PT_PRTI)
			portal = slot;
	ASSERT_GE(portal, 0);
	const int cursorX = int(Part(portal).x + 0.5f), cursorY = int(Part(portal).y + 0.5f);

	WorkerPool alone(0), several(3);
	const auto presets = Renderer(canvas.get(), sim).presets;
	for (const RenderPreset &preset : presets) {
		auto inTurn = std::make_unique<Drawing>(sim, alone);
		auto shared = std::make_unique<Drawing>(sim, several);
		Prepare(inTurn->renderer, preset, cursorX, cursorY);
		Prepare(shared->renderer, preset, cursorX, cursorY);
		// The first frame fills the graphics cache, and is drawn in turn.
		DrawFrom(inTurn->renderer, 5);
		DrawFrom(shared->renderer, 5);
		for (unsigned int seed : {11u, 12u}) {
			const int nextInTurn = DrawFrom(inTurn->renderer, seed);
			const int nextShared = DrawFrom(shared->renderer, seed);
			EXPECT_FALSE(inTurn->renderer.particlesShared);
			EXPECT_TRUE(shared->renderer.particlesShared) << preset.name;
			EXPECT_EQ(nextShared, nextInTurn) << preset.name;
			int differing = 0;
			for (int i = 0; i < WINDOWW * WINDOWH; i++)
				differing += inTurn->canvas.Pixels()[i] != shared->canvas.Pixels()[i];
			EXPECT_EQ(differing, 0) << preset.name << ", seed " << seed;
			EXPECT_EQ(std::memcmp(inTurn->renderer.fireRed, shared->renderer.fireRed, sizeof inTurn->renderer.fireRed),
			          0)
			    << preset.name;
			EXPECT_EQ(
			    std::memcmp(inTurn->renderer.fireBlue, shared->renderer.fireBlue, sizeof inTurn->renderer.fireBlue), 0)
			    << preset.name;
		}
	}
}

// A large world of flat pixels is shared too. Sand lies over the dust on some pixels from
// slots far later, so runs of different workers meet on one pixel and the later must win;
// bombs' flares and gold, whose rows only the game's thread can tell, sit in the middle of
// runs, so that each such run files the rest of its particles late.
TEST_F(ParticleBandsTest, ALargeWorldOfFlatPixelsIsSharedAlike)
{
	for (int y = 100; y < 440; y++)
		for (int x = 0; x < XRES; x++) {
			const int k = x + y * XRES;
			Put(k % 10007 == 0 ? PT_BOMB : k % 12011 == 0 ? PT_GOLD : PT_DUST, x, y);
		}
	for (int y = 100; y < 440; y += 3)
		for (int x = 100; x < XRES; x += 7)
			sim->CreateParticle(PLACE_FORCED, x, y, PT_SAND);
	ASSERT_GT(sim->lastActiveIndex, 540000);

	WorkerPool alone(0), several(3);
	Drawing inTurn(sim, alone), shared(sim, several);
	// Flat pixels, and the effects that draw flares.
	inTurn.renderer.AddRenderMode(RENDER_EFFE);
	shared.renderer.AddRenderMode(RENDER_EFFE);
	// The first frame fills the graphics cache, and a frame tells the next how many it drew.
	for (int frame = 0; frame < 2; frame++) {
		DrawFrom(inTurn.renderer, 5);
		DrawFrom(shared.renderer, 5);
	}
	const int nextInTurn = DrawFrom(inTurn.renderer, 9);
	const int nextShared = DrawFrom(shared.renderer, 9);
	EXPECT_FALSE(inTurn.renderer.particlesShared);
	EXPECT_TRUE(shared.renderer.particlesShared);
	EXPECT_EQ(nextShared, nextInTurn);
	int differing = 0;
	for (int i = 0; i < WINDOWW * WINDOWH; i++)
		differing += inTurn.canvas.Pixels()[i] != shared.canvas.Pixels()[i];
	EXPECT_EQ(differing, 0);
	EXPECT_EQ(inTurn.canvas.Pixels()[100 + WINDOWW * 100], sim->elements[PT_SAND].Colour);
}
