#pragma once

#include "common/Geometry.h"
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

// Widget tests start with a fake outside world and one plain window covering the screen,
// on top, to add the widgets to.
class ScreenWindowTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	ui::Window *window = nullptr;

	void SetUp() override
	{
		window = new ui::Window({0, 0}, {WINDOWW, WINDOWH});
		manager.ShowWindow(window);
	}
	void TearDown() override
	{
		window->CloseIfTop();
		delete window;
	}
};
