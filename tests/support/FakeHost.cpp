/*
 * Puts the window manager into a known state around each test and drives it without a display. The
 * constructor resets the manager before installing the host, and the destructor resets it again
 * before taking the host out. Input helpers feed the manager directly, while the frame loop plays
 * queued steps until a break or the manager stops.
 */
#include "support/FakeHost.h"

#include "common/Geometry.h"
#include "gui/interface/WindowManager.h"

#include <gtest/gtest.h>

namespace
{
void ResetWindowManager()
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	manager.CloseAllWindows();
	manager.UnBreak();
	manager.DrawingCanvas = nullptr;
	manager.FpsLimit = 60;
	manager.Scale = 1;
	manager.Fullscreen = false;
	manager.Depth3d = 0;
	manager.Dt = 1;
	manager.Fps = 60;
	manager.FastQuit = true;
	manager.TickTime = 0;
	manager.MousePosition = {0, 0};
	manager.PreviousMousePosition = {0, 0};
	manager.SetMaxSize(0, 0);
	manager.Begin(WINDOWW, WINDOWH);
}
} // namespace

FakeHost::FakeHost()
{
	ResetWindowManager();
	ui::WindowManager::Instance().SetHost(this);
}

FakeHost::~FakeHost()
{
	// The host is still installed here, so windows that close can still call it.
	ResetWindowManager();
	ui::WindowManager::Instance().SetHost(nullptr);
}

void FakeHost::RunFrameLoop()
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	loopsRun++;
	for (int frame = 0; manager.Running; frame++) {
		if (frame == frameLimit) {
			ADD_FAILURE() << "the nested frame loop did not end within " << frameLimit << " frames";
			return;
		}
		if (manager.IsBreakPending()) {
			// The break is used up here, so it ends this loop and not also the one around it.
			manager.UnBreak();
			return;
		}
		if (!frames.empty()) {
			// The step leaves the queue before it runs, because it may start a nested loop that
			// takes its frames from the same queue.
			std::function<void()> step = std::move(frames.front());
			frames.pop_front();
			step();
		}
		if (manager.IsBreakPending()) {
			manager.UnBreak();
			return;
		}
		manager.Tick();
		manager.Draw();
	}
}

void FakeHost::MoveMouse(int x, int y)
{
	ui::WindowManager::Instance().InputMouseMove(x, y);
}

void FakeHost::Click(int x, int y, unsigned button)
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	manager.InputMouseMove(x, y);
	manager.InputMouseDown(x, y, button);
	manager.InputMouseUp(x, y, button);
}

void FakeHost::PressKey(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	manager.InputKeyPress(key, character, shift, ctrl, alt);
	manager.InputKeyRelease(key, character, shift, ctrl, alt);
}
