/*
 * Drives RunFrameLoop with queued SDL events, real ticks and real blits, using a probe whose
 * reaction steers the loop from inside a pass. The fixture focuses the probe so that pushed keys
 * reach it, and installs a callback that counts passes and ends the program at the fiftieth. The
 * window manager and shell state outlive a test, so values changed there carry over until set
 * again.
 */
#include "shell/FrameLoop.h"

#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "gui/interface/Probes.h"
#include "gui/interface/WindowManager.h"
#include "shell/EventQueue.h"
#include "shell/ScreenOutput.h"
#include "shell/ShellState.h"
#include "support/FakeHost.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace
{
// Runs the real loop over SDL's display-less video driver.
class FrameLoopPassTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	Canvas canvas;
	EventLog log;
	ProbeWindow *window = nullptr;
	ProbeComponent *probe = nullptr;
	int passes = 0;
	bool nested = false, nestedRan = false;

	static void SetUpTestSuite()
	{
		// SDL reads this variable in SDL_Init, so it must be set first; the 1 replaces a value
		// already in the environment.
		setenv("SDL_VIDEODRIVER", "dummy", 1);
		SDL_Init(SDL_INIT_VIDEO);
	}
	static void TearDownTestSuite() { SDL_Quit(); }

	void SetUp() override
	{
		ASSERT_NE(ApplyVideoMode(1, false), nullptr);
		manager.DrawingCanvas = &canvas;
		manager.FpsLimit = 0;
		window = new ProbeWindow({0, 0}, {WINDOWW, WINDOWH}, log);
		probe = new ProbeComponent("probe", {0, 0}, {100, 100}, log);
		window->AddComponent(probe);
		manager.ShowWindow(window);
		window->FocusComponent(probe);
		SetFrameLoopCallbacks({nullptr, [this] {
			                       if (++passes == 50)
				                       manager.Exit();
		                       }});
		DropHeldEvents();
	}
	void TearDown() override
	{
		// The callbacks capture the fixture or a test's locals by address, so none may stay
		// installed once the test is over.
		SetFrameLoopCallbacks({});
		window->CloseIfTop();
		delete window;
		ApplyVideoMode(1, false);
	}

	static void Push(SDLKey key)
	{
		SDL_Event event{};
		event.type = SDL_KEYDOWN;
		event.key.keysym.sym = key;
		SDL_PushEvent(&event);
	}
};
} // namespace

TEST_F(FrameLoopPassTest, ABreakEndsTheLoopAndLeavesLaterEventsToTheLoopBelow)
{
	probe->reactTo = "key";
	probe->reaction = [this] { manager.Break(); };
	Push(SDLK_a);
	Push(SDLK_b);
	RunFrameLoop();
	// The loop uses up the break it obeys; left pending, it could end the loop below as well.
	EXPECT_FALSE(manager.IsBreakPending());
	EXPECT_TRUE(manager.Running);
	EXPECT_EQ(passes, 0) << "the broken pass neither ticks nor draws";

	SDL_Event next;
	ASSERT_TRUE(NextEvent(next));
	EXPECT_EQ(next.key.keysym.sym, SDLK_b);
}

TEST_F(FrameLoopPassTest, ANewScaleTakesEffectInTheSamePass)
{
	manager.Scale = 2;
	probe->reactTo = "tick";
	probe->reaction = [this] { manager.Exit(); };
	RunFrameLoop();
	EXPECT_EQ(passes, 1);
	EXPECT_EQ(Shell().currentScale, 2);
	EXPECT_EQ(Shell().inputScale, 0.5f);
	ASSERT_NE(Shell().screenSurface, nullptr);
	EXPECT_EQ(Shell().screenSurface->w, 2 * WINDOWW);
	manager.Scale = 1;
}

TEST_F(FrameLoopPassTest, TheLoopRunsUntilTheProgramStops)
{
	RunFrameLoop();
	EXPECT_EQ(passes, 50);
	EXPECT_FALSE(manager.Running);
}

TEST_F(FrameLoopPassTest, TheScreenShowsTheCanvasAsItIsOrDoubled)
{
	// Multiplying by an odd number keeps the low 24 bits distinct for indices below 2^24, so a
	// shifted row or column shows up.
	for (int i = 0; i < WINDOWW * WINDOWH; i++)
		canvas.Pixels()[i] = Pixel(i * 40503u) & 0xFFFFFF;
	for (int scale : {1, 2}) {
		SDL_Surface *screen = ApplyVideoMode(scale, false);
		ASSERT_NE(screen, nullptr);
		if (scale == 1)
			BlitScreen(canvas.Pixels());
		else
			BlitScreenScaled(canvas.Pixels(), 2);
		const auto *pixels = static_cast<const uint32_t *>(screen->pixels);
		// The pitch is in bytes and may include padding. At scale 2 the canvas point 808,470 is
		// read at 1616,940, the top left of its doubled block.
		const int pitch = screen->pitch / 4;
		for (auto [x, y] : {std::pair{0, 0}, {1616, 0}, {808, 470}, {1616, 939}})
			EXPECT_EQ(pixels[y * scale * pitch + x * scale] & 0xFFFFFF, canvas.Pixels()[x + y * WINDOWW])
			    << "scale " << scale << " at " << x << "," << y;
	}
}

TEST_F(FrameLoopPassTest, NestedLoopsShareTheOnceASecondRhythm)
{
	// About 2.5 seconds of frames, half of them in a loop nested inside a tick, as a
	// blocking dialogue runs one: the callback still comes twice, once a second.
	int seconds = 0;
	const Uint32 start = SDL_GetTicks();
	Shell().lastSecondTick = start;
	manager.FpsLimit = 200;
	SetFrameLoopCallbacks({[&] { seconds++; },
	                       [&] {
		                       // Break ends the inner loop after 1250 ms and Exit the outer one
		                       // after 2500, so the calls fall near 1000 and 2000 ms. An outer
		                       // loop with a count of its own would call again on return at 1250,
		                       // making three.
		                       const Uint32 elapsed = SDL_GetTicks() - start;
		                       if (elapsed > 2500)
			                       manager.Exit();
		                       else if (elapsed > 1250 && nested)
			                       manager.Break();
	                       }});
	probe->reactTo = "tick";
	probe->reaction = [&] {
		if (!nestedRan) {
			nestedRan = nested = true;
			RunFrameLoop();
			nested = false;
		}
	};
	RunFrameLoop();
	EXPECT_TRUE(nestedRan);
	EXPECT_EQ(seconds, 2);
}
