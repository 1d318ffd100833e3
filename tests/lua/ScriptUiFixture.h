#pragma once

#include "ScriptHostTest.h"

#include "gui/game/GameView.h"

// The game screen on the window stack, so that script widgets and windows get input the
// way the player gives it; every window the test opened is gone afterwards.
class ScriptUiTest : public ScriptHostTest
{
protected:
	void SetUp() override
	{
		ScriptHostTest::SetUp();
		ui::WindowManager::Instance().ShowWindow(Controller().GetView());
	}

	void TearDown() override
	{
		ui::WindowManager::Instance().CloseAllWindows();
		ScriptHostTest::TearDown();
	}

	// A removal stops the dispatch it happens in, and the frame's tick starts the next
	// one afresh; clicks after a removal need a frame in between, as they would in play.
	static void NextFrame() { ui::WindowManager::Instance().Tick(); }
	static ui::Window *Current() { return ui::WindowManager::Instance().GetCurrentWindow(); }
	static ui::Window *GameWindow() { return Controller().GetView(); }
};
