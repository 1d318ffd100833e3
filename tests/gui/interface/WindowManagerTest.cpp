#include "gui/interface/WindowManager.h"

#include "graphics/Canvas.h"
#include "gui/interface/Component.h"
#include "gui/interface/Probes.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <utility>

using ::testing::ElementsAre;

namespace
{
class WindowManagerTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	EventLog log;

	std::unique_ptr<ProbeWindow> MakeWindow(ui::Point position, ui::Point size)
	{
		return std::make_unique<ProbeWindow>(position, size, log);
	}
	// Windows a test owns must be off the screen before they go.
	void TearDown() override { manager.CloseAllWindows(); }
};

TEST_F(WindowManagerTest, AWindowAtMinusOneIsCentredOnThatAxisWhenShown)
{
	auto both = MakeWindow({-1, -1}, {201, 100});
	auto acrossOnly = MakeWindow({-1, 7}, {200, 100});
	manager.ShowWindow(both.get());
	manager.ShowWindow(acrossOnly.get());
	EXPECT_EQ(both->Position, ui::Point((1617 - 201) / 2, (940 - 100) / 2));
	EXPECT_EQ(acrossOnly->Position, ui::Point((1617 - 200) / 2, 7));
}

TEST_F(WindowManagerTest, OnlyACoveredWindowIsBlurredAndClosingTheTopRestoresTheOneBelow)
{
	auto bottom = MakeWindow({0, 0}, {1617, 940});
	auto top = MakeWindow({10, 10}, {50, 50});
	manager.ShowWindow(bottom.get());
	EXPECT_THAT(log, ::testing::IsEmpty());
	FakeHost::MoveMouse(30, 40);
	log.clear();
	manager.ShowWindow(top.get());
	EXPECT_THAT(log, ElementsAre("window blur"));
	EXPECT_EQ(manager.GetCurrentWindow(), top.get());

	// The pointer moved while the bottom window was covered: it sees the whole move.
	FakeHost::MoveMouse(100, 200);
	log.clear();
	EXPECT_EQ(manager.CloseWindow(), 0);
	EXPECT_THAT(log, ElementsAre("window focus", "window move 100,200 by 70,160", "window closed"));
	EXPECT_EQ(manager.GetCurrentWindow(), bottom.get());
	EXPECT_EQ(manager.PreviousMousePosition, ui::Point(100, 200));

	EXPECT_EQ(manager.CloseWindow(), 1);
	EXPECT_EQ(manager.GetCurrentWindow(), nullptr);
	EXPECT_EQ(manager.CloseWindow(), 1);
}

TEST_F(WindowManagerTest, MouseMovesAreRecordedWithoutAWindow)
{
	FakeHost::MoveMouse(5, 6);
	FakeHost::MoveMouse(7, 9);
	EXPECT_EQ(manager.MousePosition, ui::Point(7, 9));
	EXPECT_EQ(manager.PreviousMousePosition, ui::Point(7, 9));
}

TEST_F(WindowManagerTest, TheTickLengthFollowsTheMeasuredRateOnlyUnderACap)
{
	const struct
	{
		float limit, fps, dt;
	} cases[] = {{60, 30, 2}, {60, 120, 0.5f}, {2, 30, 1}, {0, 30, 1}};
	for (auto c : cases) {
		manager.FpsLimit = c.limit;
		manager.SetFps(c.fps);
		EXPECT_EQ(manager.Fps, c.fps);
		EXPECT_FLOAT_EQ(manager.Dt, c.dt) << "limit " << c.limit << ", fps " << c.fps;
	}
}

TEST_F(WindowManagerTest, ATickStampsTheMonotonicClock)
{
	host.now = 123456;
	manager.Tick();
	EXPECT_EQ(manager.TickTime, 123456);
}

class FrozenScreenTest : public WindowManagerTest
{
protected:
	std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>();

	void SetUp() override { manager.DrawingCanvas = canvas.get(); }
	void TearDown() override
	{
		WindowManagerTest::TearDown();
		manager.DrawingCanvas = nullptr;
	}
	Pixel At(int x, int y) const { return canvas->Pixels()[x + WINDOWW * y]; }
};

// Paints the whole screen white.
class WhiteWindow : public ui::Window
{
public:
	WhiteWindow() : ui::Window({0, 0}, {WINDOWW, WINDOWH}) {}
	void OnDraw() override { GetCanvas()->FillRect(0, 0, WINDOWW, WINDOWH, 255, 255, 255, 255); }
};

TEST_F(FrozenScreenTest, TheScreenUnderADialogueDarkensOverTwentyFramesAndThenStays)
{
	WhiteWindow game;
	auto dialogue = MakeWindow({100, 100}, {50, 50});
	manager.ShowWindow(&game);
	manager.Draw();
	manager.ShowWindow(dialogue.get());
	const int alphas[] = {5, 10, 14, 19, 24, 29, 33, 38, 42, 46, 50, 54, 58, 62, 66, 70, 74, 77, 81, 84, 84, 84};
	for (int alpha : alphas) {
		manager.Draw();
		const int shade = (255 * (255 - alpha)) >> 8;
		ASSERT_EQ(At(10, 10), PixelRGB(shade, shade, shade)) << "alpha " << alpha;
	}
	EXPECT_EQ(manager.GetFadeStep(), 20);
}

// Washes the point (10, 10) with half-transparent white each frame.
class WashingWindow : public ui::Window
{
public:
	WashingWindow() : ui::Window({100, 100}, {50, 50}) {}
	void OnDraw() override { GetCanvas()->FillRect(10, 10, 1, 1, 255, 255, 255, 128); }
};

TEST_F(FrozenScreenTest, AFadedScreenStaysTheSameUnderAWindowThatBlendsOverIt)
{
	WhiteWindow game;
	WashingWindow dialogue;
	manager.ShowWindow(&game);
	manager.Draw();
	manager.ShowWindow(&dialogue);
	// Past the end of the fade: the picture under the dialogue is the white screen at
	// alpha 84, and what the dialogue draws over it never builds up from frame to frame.
	const int faded = (255 * (255 - 84)) >> 8;
	const int washed = (255 * 128 + faded * (255 - 128)) >> 8;
	for (int frame = 0; frame < 30; frame++) {
		manager.Draw();
		if (frame >= 19) {
			ASSERT_EQ(At(20, 20), PixelRGB(faded, faded, faded)) << "frame " << frame;
			ASSERT_EQ(At(10, 10), PixelRGB(washed, washed, washed)) << "frame " << frame;
		}
	}
}

TEST_F(FrozenScreenTest, AFullScreenWindowOnTopIsDrawnOverACleanScreen)
{
	WhiteWindow game;
	ProbeWindow cover({0, 0}, {WINDOWW, WINDOWH}, log);
	manager.ShowWindow(&game);
	manager.Draw();
	manager.ShowWindow(&cover);
	manager.Draw();
	EXPECT_EQ(At(10, 10), 0u);
}

// A full-screen window that blends half-transparent white over one point each frame, and
// may say that it sets every pixel itself.
class BlendingWindow : public ui::Window
{
public:
	explicit BlendingWindow(bool paintsWhole) : ui::Window({0, 0}, {WINDOWW, WINDOWH}), paintsWhole(paintsWhole) {}
	bool PaintsWholeCanvas() const override { return paintsWhole; }
	void OnDraw() override { GetCanvas()->FillRect(10, 10, 1, 1, 255, 255, 255, 128); }

private:
	bool paintsWhole;
};

// Only a window that paints every pixel is drawn over the last frame's: under any other
// the blend starts from black each frame and never builds up.
TEST_F(FrozenScreenTest, OnlyAWindowThatPaintsTheWholeCanvasIsDrawnOverTheLastFrame)
{
	constexpr int once = (255 * 128) >> 8, twice = (255 * 128 + once * (255 - 128)) >> 8;
	for (auto [paintsWhole, shade] : {std::pair{false, once}, {true, twice}}) {
		canvas->Clear();
		BlendingWindow window(paintsWhole);
		manager.ShowWindow(&window);
		manager.Draw();
		manager.Draw();
		EXPECT_EQ(At(10, 10), PixelRGB(shade, shade, shade)) << "paints the whole canvas: " << paintsWhole;
		manager.CloseWindow();
	}
}

TEST_F(FrozenScreenTest, ClosingTheTopBringsBackThePictureUnderTheWindowBelow)
{
	WhiteWindow game;
	auto first = MakeWindow({100, 100}, {50, 50});
	auto second = MakeWindow({300, 100}, {50, 50});
	manager.ShowWindow(&game);
	manager.Draw();
	manager.ShowWindow(first.get());
	for (int frame = 0; frame < 3; frame++)
		manager.Draw();
	const Pixel underFirst = At(10, 10);
	manager.ShowWindow(second.get());
	manager.Draw();
	manager.CloseWindow();
	manager.Draw();
	// The game's own white picture, and the fade goes on from where the top window's
	// stood: its second step.
	const int shade = (255 * (255 - 10)) >> 8;
	EXPECT_EQ(At(10, 10), PixelRGB(shade, shade, shade));
	EXPECT_NE(At(10, 10), underFirst);
}

// The lifetime rules: nothing is destroyed under a running handler, and at shutdown
// every window leaves the screen and is deleted exactly once.
class LifetimeTest : public WindowManagerTest
{};

TEST_F(LifetimeTest, ADeletionDuringADispatchWaitsForTheOutermostOneToReturn)
{
	bool deleted = false;
	auto *doomed = new ProbeWindow({0, 0}, {10, 10}, log, &deleted);
	auto window = MakeWindow({0, 0}, {100, 100});
	auto *trigger = new ProbeComponent("trigger", {0, 0}, {100, 100}, log);
	trigger->reactTo = "down-inside";
	trigger->reaction = [&] {
		manager.DeleteLater(doomed);
		manager.DeleteLater(doomed);
		EXPECT_FALSE(deleted);
	};
	window->AddComponent(trigger);
	manager.ShowWindow(window.get());
	manager.InputMouseDown(5, 5, 1);
	EXPECT_TRUE(deleted);
}

TEST_F(LifetimeTest, AWindowDestroyedWhileOnTheScreenLeavesIt)
{
	auto bottom = MakeWindow({0, 0}, {100, 100});
	auto middle = MakeWindow({0, 0}, {100, 100});
	auto top = MakeWindow({0, 0}, {100, 100});
	manager.ShowWindow(bottom.get());
	manager.ShowWindow(middle.get());
	manager.ShowWindow(top.get());
	middle.reset();
	EXPECT_EQ(manager.GetWindowCount(), 2u);
	top.reset();
	EXPECT_EQ(manager.GetCurrentWindow(), bottom.get());
	manager.Draw();
	manager.Tick();
}

TEST_F(LifetimeTest, ShutdownDeletesSelfOwnedWindowsTopFirstAndLeavesOwnedOnesToTheirOwners)
{
	EventLog deletions;
	struct Recorded : ProbeWindow
	{
		Recorded(std::string name, EventLog &log, EventLog &deletions)
		    : ProbeWindow({0, 0}, {10, 10}, log), name(std::move(name)), deletions(deletions)
		{
			MakeSelfOwned();
		}
		~Recorded() override { deletions.push_back(name); }
		std::string name;
		EventLog &deletions;
	};
	auto owned = MakeWindow({0, 0}, {WINDOWW, WINDOWH});
	manager.ShowWindow(owned.get());
	manager.ShowWindow(new Recorded("lower dialogue", log, deletions));
	manager.ShowWindow(new Recorded("upper dialogue", log, deletions));
	// One a quit request already took off the screen, unanswered.
	manager.ShowWindow(new Recorded("closed dialogue", log, deletions));
	manager.CloseWindow();

	manager.CloseAllWindows();
	EXPECT_THAT(deletions, ElementsAre("upper dialogue", "lower dialogue", "closed dialogue"));
	EXPECT_EQ(manager.GetWindowCount(), 0u);
	// The screen that owns its window deletes it afterwards, once.
	owned.reset();
	manager.CloseAllWindows();
	EXPECT_EQ(deletions.size(), 3u);
}

TEST_F(LifetimeTest, AComponentDeletedInItsOwnHandlerOutlivesTheHandler)
{
	auto window = MakeWindow({0, 0}, {100, 100});
	auto *self = new ProbeComponent("self", {0, 0}, {100, 100}, log);
	self->reactTo = "down-inside";
	self->reaction = [&] {
		window->DeleteComponent(0);
		// Still alive: the handler that is running belongs to it.
		self->Position = {1, 1};
	};
	window->AddComponent(self);
	manager.ShowWindow(window.get());
	manager.InputMouseDown(5, 5, 1);
	EXPECT_EQ(window->GetComponentCount(), 0u);
}
} // namespace
