/*
 * Checks the frame timing arithmetic and the keypad mapping as plain calls, then the translation
 * of SDL events into window manager input. The event tests run no loop: they build events by hand,
 * pass them to DispatchEvent and read what the probe wrote to the log. The manager and the shell's
 * input scale are shared by the whole process, so the fixture sets the scale before and after a
 * test.
 */
#include "shell/FrameLoop.h"

#include "gui/interface/Probes.h"
#include "gui/interface/WindowManager.h"
#include "shell/FrameTiming.h"
#include "shell/ShellState.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

TEST(FrameTimingTest, TheCapWaitsForWhatTheSmoothedWorkLeavesOfTheFrame)
{
	// 60 frames a second leave 16.67 ms a pass; 4 ms of work settle the wait at 13.
	FrameTiming timing;
	uint32_t delay = 0;
	for (int pass = 0; pass < 100; pass++)
		delay = timing.CapDelay(4, 60);
	EXPECT_EQ(delay, 13u);

	// The first pass's average is still small, so it waits longer.
	FrameTiming fresh;
	EXPECT_EQ(fresh.CapDelay(4, 60), 16u);

	// Work beyond the frame's length leaves nothing to wait.
	FrameTiming slow;
	// The delay is unsigned: 16.67 less 30 has to come out as 0, not wrap round to a huge wait.
	for (int pass = 0; pass < 100; pass++)
		delay = slow.CapDelay(30, 60);
	EXPECT_EQ(delay, 0u);
}

TEST(FrameTimingTest, LimitsOfTwoOrLessMeanNoCap)
{
	// With no work done, a cap at 2.5 would wait 400 ms, so 0 can only mean that there is none.
	// The cap sets in above 2.5 and by 3.0 at the latest.
	for (float limit : {2.0f, 2.5f, 0.0f, -1.0f}) {
		FrameTiming timing;
		EXPECT_EQ(timing.CapDelay(0, limit), 0u) << limit;
	}
	FrameTiming timing;
	EXPECT_GT(timing.CapDelay(0, 3.0f), 0u);
}

TEST(FrameTimingTest, TheReportedRateStartsHighAndSettles)
{
	FrameTiming timing;
	// A rate above 1000 after one frame of 17 ms shows that the average has barely begun to move;
	// it settles at 1000 / 17, about 58.8.
	const float first = timing.MeasuredFps(17);
	EXPECT_GT(first, 1000.0f);
	float rate = first;
	for (int pass = 0; pass < 400; pass++)
		rate = timing.MeasuredFps(17);
	EXPECT_NEAR(rate, 1000.0f / 17, 0.1f);
}

TEST(FrameLoopTest, KeypadKeysWithoutCharactersBecomeNavigationKeys)
{
	// A 0 means no key at all, as for keypad 0, 3 and 9. Keypad 5 and keys outside the keypad come
	// back unchanged.
	const std::pair<int, int> keys[] = {
	    {SDLK_KP0, 0},         {SDLK_KP1, SDLK_END}, {SDLK_KP2, SDLK_DOWN},         {SDLK_KP3, 0},
	    {SDLK_KP4, SDLK_LEFT}, {SDLK_KP5, SDLK_KP5}, {SDLK_KP6, SDLK_RIGHT},        {SDLK_KP7, SDLK_HOME},
	    {SDLK_KP8, SDLK_UP},   {SDLK_KP9, 0},        {SDLK_KP_PERIOD, SDLK_DELETE}, {SDLK_a, SDLK_a},
	};
	for (auto [key, becomes] : keys)
		EXPECT_EQ(MapKeypadKey(key), becomes) << key;
}

namespace
{
class EventTranslationTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	EventLog log;
	ProbeComponent *probe = nullptr;
	ProbeWindow *window = nullptr;

	void SetUp() override
	{
		// The probe fills a window placed at the origin, so screen, window and probe coordinates
		// agree at scale 1.
		window = new ProbeWindow({0, 0}, {400, 300}, log);
		probe = new ProbeComponent("probe", {0, 0}, {400, 300}, log);
		window->AddComponent(probe);
		manager.ShowWindow(window);
		window->FocusComponent(probe);
		Shell().inputScale = 1.0f;
	}
	void TearDown() override
	{
		window->CloseIfTop();
		delete window;
		Shell().inputScale = 1.0f;
	}

	static SDL_Event Button(Uint8 type, Uint8 button, Uint16 x, Uint16 y)
	{
		SDL_Event event{};
		event.type = type;
		event.button.button = button;
		event.button.x = x;
		event.button.y = y;
		return event;
	}
	static SDL_Event Key(Uint8 type, SDLKey key, Uint16 character)
	{
		SDL_Event event{};
		event.type = type;
		event.key.keysym.sym = key;
		event.key.keysym.unicode = character;
		return event;
	}

	// Only the entries for these events.
	std::vector<std::string> Entries(std::initializer_list<std::string> events) const
	{
		std::vector<std::string> found;
		// Matches come in log order, not in the order of the events asked for. The space after the
		// name keeps "key" from also matching "key-up".
		for (const std::string &entry : log)
			for (const std::string &event : events)
				if (entry.rfind("probe " + event + " ", 0) == 0)
					found.push_back(entry);
		return found;
	}
};
} // namespace

TEST_F(EventTranslationTest, AtDoubleSizeThePointerIsHalvedIntoWindowPixels)
{
	// Odd coordinates show that halves are cut off: 101 becomes 50 and 51 becomes 25.
	Shell().inputScale = 0.5f;
	SDL_Event motion{};
	motion.type = SDL_MOUSEMOTION;
	motion.motion.x = 101;
	motion.motion.y = 51;
	DispatchEvent(motion);
	DispatchEvent(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 201, 101));
	EXPECT_THAT(Entries({"moved", "down-inside"}), ElementsAre("probe moved 50,25", "probe down-inside 100,50"));
	// The press at 100,50 moves only the shell's last position; the manager's still comes from the
	// motion event.
	EXPECT_EQ(manager.MousePosition, ui::Point(50, 25));
	EXPECT_EQ(Shell().lastMouseX, 100);
	EXPECT_EQ(Shell().lastMouseY, 50);
}

TEST_F(EventTranslationTest, AWheelTurnIsOneStepAndItsReleaseNothing)
{
	// SDL 1.2 reports a wheel turn as a button press and release, so these four events must give
	// two steps. The log entry does not tell the direction.
	for (Uint8 button : {SDL_BUTTON_WHEELUP, SDL_BUTTON_WHEELDOWN}) {
		DispatchEvent(Button(SDL_MOUSEBUTTONDOWN, button, 10, 10));
		DispatchEvent(Button(SDL_MOUSEBUTTONUP, button, 10, 10));
	}
	EXPECT_THAT(Entries({"wheel-inside", "down", "up", "down-inside", "up-inside"}),
	            ElementsAre("probe wheel-inside 10,10", "probe wheel-inside 10,10"));
}

TEST_F(EventTranslationTest, KeypadKeysKeepTheirCharactersWithNumLockOn)
{
	// The modifier field stays zero throughout, so the character alone decides: without one,
	// keypad 8 becomes the up arrow. Releases are mapped too, which turns keypad 9 into 0.
	DispatchEvent(Key(SDL_KEYDOWN, SDLK_KP8, 0));
	DispatchEvent(Key(SDL_KEYDOWN, SDLK_KP8, '8'));
	DispatchEvent(Key(SDL_KEYUP, SDLK_KP9, 0));
	EXPECT_THAT(Entries({"key", "key-up"}), ElementsAre("probe key " + std::to_string(SDLK_UP),
	                                                    "probe key " + std::to_string(SDLK_KP8), "probe key-up 0"));
}

TEST_F(EventTranslationTest, QuitRequestsEndAtOnceOrCloseOneWindowAtATime)
{
	SDL_Event quit{};
	quit.type = SDL_QUIT;

	manager.FastQuit = true;
	DispatchEvent(quit);
	EXPECT_FALSE(manager.Running);

	// The fast quit has cleared the flag, and no later call here would set it again.
	manager.Running = true;
	manager.FastQuit = false;
	EventLog otherLog;
	auto *above = new ProbeWindow({10, 10}, {50, 50}, otherLog);
	manager.ShowWindow(above);
	DispatchEvent(quit);
	EXPECT_TRUE(manager.Running);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
	// Closing a window takes it from the manager without freeing it, so the test still has to
	// delete it.
	delete above;
	DispatchEvent(quit);
	EXPECT_FALSE(manager.Running);
	EXPECT_EQ(manager.GetCurrentWindow(), nullptr);
}
