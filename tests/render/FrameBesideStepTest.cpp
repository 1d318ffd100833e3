#include "RenderFixture.h"

#include "common/Random.h"
#include "common/WorkerPool.h"
#include "simulation/Signs.h"

#include <algorithm>
#include <cstring>
#include <random>

// The game draws the end of each frame beside the next step: the picture it puts out must
// be, pixel for pixel, the one the whole frame drawn at once gives for the same world, and
// take the same random draws, over frames in which fire glows and trails build up.
class FrameBesideStepTest : public RenderTest
{
protected:
	// Every element but those whose drawing reads more of the world than their own record
	// (figures, soap's links, portals' orbits), which keep the frame before the step.
	void ScatterMost()
	{
		std::mt19937 scatter(3);
		const auto skipped = [](int type) {
			return type == PT_STKM || type == PT_STKM2 || type == PT_FIGH || type == PT_SOAP || type == PT_PRTI ||
			       type == PT_PRTO;
		};
		for (int y = 60; y < 860; y++)
			for (int x = 100; x < 1500; x++)
				if (scatter() % 100 < 3) {
					const int type = 1 + int(scatter() % (PT_NUM - 1));
					if (sim->elements[type].Enabled && !skipped(type))
						Put(type, x, y);
				}
		for (int slot = 0; slot <= sim->lastActiveIndex; slot += 5)
			Part(slot).dcolour = 0x90000000u | (std::uint32_t(slot) * 2654435761u & 0xFFFFFF);
		sim->signs.emplace_back("{t}", 300, 300, Sign::left);
		sim->signs.emplace_back("{b|Press}", 700, 12, Sign::centre);
		Step(2);
	}

	struct Drawing
	{
		Canvas canvas;
		Renderer renderer;
		explicit Drawing(Simulation *sim, WorkerPool &workers) : renderer(&canvas, sim) { renderer.workers = &workers; }
	};

	// The window manager does not clear the canvas under the game: it still holds the last
	// picture with the interface over it when the next picture is taken.
	static void DrawInterfaceOver(Canvas &canvas)
	{
		std::fill_n(canvas.Pixels(), WINDOWW * WINDOWH, PixelRGB(90, 160, 200));
	}

	static void Prepare(Renderer &renderer, const RenderPreset &preset)
	{
		renderer.SetRenderModes(preset.renderModes);
		renderer.SetDisplayModes(preset.displayModes);
		renderer.SetColourMode(preset.colourMode);
	}

	// One frame both ways: the whole frame at once, then the frame started, the world
	// stepped beside its end, and the picture put out. Compares pictures, fire glows and
	// the random number after each frame's drawing.
	void CompareFrames(Drawing &whole, Drawing &beside, int frames, const std::string &label)
	{
		for (int frame = 0; frame < frames; frame++) {
			const unsigned int seed = 100u + unsigned(frame);
			SeedRandom(seed);
			whole.renderer.ClearTarget();
			whole.renderer.RenderFrame();
			const int afterWhole = Random();
			SeedRandom(seed);
			// Once a frame has been shown, the next is started without being put out: the
			// window keeps the picture it shows until that frame is taken.
			constexpr Pixel mark = 0x123456;
			beside.canvas.Pixels()[0] = mark;
			beside.renderer.StartFrame();
			if (frame > 0) {
				EXPECT_EQ(beside.canvas.Pixels()[0], mark)
				    << label << ", frame " << frame << " was put out at its start";
			}
			// The interface is drawn while the particles are gathered.
			beside.renderer.FillRect(0, 0, WINDOWW, WINDOWH, 0, 0, 0, 102);
			beside.renderer.FinishFrameStart();
			const int afterBeside = Random();
			Step(1);
			DrawInterfaceOver(beside.canvas);
			beside.renderer.TakeFrame();
			EXPECT_EQ(afterBeside, afterWhole) << label << ", frame " << frame;
			int differing = 0;
			for (int i = 0; i < WINDOWW * WINDOWH; i++)
				differing += whole.canvas.Pixels()[i] != beside.canvas.Pixels()[i];
			EXPECT_EQ(differing, 0) << label << ", frame " << frame;
			EXPECT_EQ(std::memcmp(whole.renderer.fireRed, beside.renderer.fireRed, sizeof whole.renderer.fireRed), 0)
			    << label << ", frame " << frame;
		}
	}
};

TEST_F(FrameBesideStepTest, ThePictureDrawnBesideTheStepIsTheWholeFrames)
{
	ScatterMost();
	ASSERT_GT(sim->lastActiveIndex, 20000);
	// The whole frame is drawn in turn on one thread, the simplest way there is.
	WorkerPool alone(0), workers(3);
	const auto presets = Renderer(canvas.get(), sim).presets;
	for (const RenderPreset &preset : presets) {
		Drawing whole(sim, alone), beside(sim, workers);
		Prepare(whole.renderer, preset);
		Prepare(beside.renderer, preset);
		whole.renderer.showGravityZones = beside.renderer.showGravityZones = true;
		CompareFrames(whole, beside, 4, preset.name);
		// The pass was shared, and the bands ran beside the step, except in the warped
		// display, whose lens reads the gravity field.
		EXPECT_FALSE(whole.renderer.particlesShared);
		EXPECT_TRUE(beside.renderer.particlesShared) << preset.name;
		const bool warped = beside.renderer.displayMode & DISPLAY_WARP;
		EXPECT_EQ(beside.renderer.endBesideStep, !warped) << preset.name;
	}
}

// Figures and soap read the world as they are drawn, so such a frame is finished before
// the step moves them; the find mode dims the glow, which the frame keeps as it began.
TEST_F(FrameBesideStepTest, AFrameThatReadsTheWorldIsFinishedBeforeTheStep)
{
	ScatterMost();
	Put(PT_STKM, 800, 200);
	for (int x = 400; x < 420; x++)
		Put(PT_SOAP, x, 500);
	Step(2);
	WorkerPool workers(3);
	Drawing whole(sim, workers), beside(sim, workers);
	for (Renderer *renderer : {&whole.renderer, &beside.renderer}) {
		renderer->AddRenderMode(RENDER_EFFE);
		renderer->highlightedElement = PT_FIRE;
	}
	CompareFrames(whole, beside, 3, "figures and soap");
	EXPECT_FALSE(beside.renderer.endBesideStep);
}

// Settings changed while a frame's end is drawn take effect with the next frame.
TEST_F(FrameBesideStepTest, SettingsChangedMeanwhileWaitForTheNextFrame)
{
	ScatterMost();
	WorkerPool workers(3);
	Drawing whole(sim, workers), beside(sim, workers);
	CompareFrames(whole, beside, 2, "before");
	SeedRandom(7);
	whole.renderer.ClearTarget();
	whole.renderer.RenderFrame();
	SeedRandom(7);
	beside.renderer.StartFrame();
	beside.renderer.FinishFrameStart();
	EXPECT_TRUE(beside.renderer.endBesideStep);
	// As the player switches fire off and finds an element while the end is drawn.
	beside.renderer.SetFireIntensity(0.2f);
	beside.renderer.highlightedElement = PT_DUST;
	beside.renderer.RemoveRenderMode(RENDER_FIRE);
	DrawInterfaceOver(beside.canvas);
	beside.renderer.TakeFrame();
	EXPECT_EQ(std::memcmp(whole.canvas.Pixels(), beside.canvas.Pixels(), sizeof(Pixel) * WINDOWW * WINDOWH), 0);
}

// A world of flat pixels, which a whole frame draws in turn, is shared out when its bands
// run beside the step, and still comes out alike.
TEST_F(FrameBesideStepTest, AWorldOfFlatPixelsIsSharedBesideTheStep)
{
	for (int y = 200; y < 300; y++)
		for (int x = 300; x < 1300; x++)
			Put(PT_DUST, x, y);
	WorkerPool workers(3);
	Drawing whole(sim, workers), beside(sim, workers);
	// The first frames fill the graphics cache and tell the next how many were drawn.
	CompareFrames(whole, beside, 3, "dust");
	EXPECT_FALSE(whole.renderer.particlesShared);
	EXPECT_TRUE(beside.renderer.particlesShared);
	EXPECT_TRUE(beside.renderer.endBesideStep);
}

// With no picture of its own waiting, on the first frame and when the game comes back
// from under another window, the frame started is shown at once, and again by the next
// take: never a black window, nor the world as it was before the window covered it.
TEST_F(FrameBesideStepTest, AFrameWithNothingBeforeItIsShownAtOnce)
{
	ScatterMost();
	WorkerPool workers(3);
	Drawing whole(sim, workers), beside(sim, workers);
	const auto same = [&](const char *label) {
		EXPECT_EQ(std::memcmp(whole.canvas.Pixels(), beside.canvas.Pixels(), sizeof(Pixel) * WINDOWW * WINDOWH), 0)
		    << label;
	};
	const auto drawWhole = [&](unsigned int seed) {
		SeedRandom(seed);
		whole.renderer.ClearTarget();
		whole.renderer.RenderFrame();
	};
	drawWhole(1);
	SeedRandom(1);
	DrawInterfaceOver(beside.canvas);
	beside.renderer.TakeFrame();
	beside.renderer.StartFrame();
	same("the first frame");
	Step(1);
	DrawInterfaceOver(beside.canvas);
	beside.renderer.TakeFrame();
	same("the first frame, shown again");
	CompareFrames(whole, beside, 2, "running");
	// Covered while a frame is started; the world moves on underneath.
	beside.renderer.DropStartedFrame();
	Step(3);
	drawWhole(9);
	SeedRandom(9);
	DrawInterfaceOver(beside.canvas);
	beside.renderer.TakeFrame();
	beside.renderer.StartFrame();
	beside.renderer.FinishFrameStart();
	EXPECT_TRUE(beside.renderer.endBesideStep);
	same("the frame after the window closes");
}
