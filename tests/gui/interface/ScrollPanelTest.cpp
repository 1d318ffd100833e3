/*
 * Checks a panel whose content is taller than itself: throwing it with the wheel, stopping at both
 * ends, the width of the scroll bar and dragging or holding on the bar. Input sets a speed or a
 * drag going, and ticks of the window manager then move the content. The scroll position grows
 * downwards from 0 to 900, the content's 1000 minus the panel's 100, and the view offset is its
 * negative in whole pixels.
 */
#include "gui/interface/ScrollPanel.h"

#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class ScrollPanelTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	ui::Window window{{0, 0}, {400, 400}};
	// At (10, 10) in the window, 100 × 100, with content 1000 high.
	ui::ScrollPanel *panel = nullptr;

	void SetUp() override
	{
		panel = new ui::ScrollPanel({10, 10}, {100, 100});
		panel->InnerSize = {100, 1000};
		window.AddComponent(panel);
		manager.ShowWindow(&window);
		manager.Tick();
	}
	void TearDown() override { window.CloseIfTop(); }

	void Ticks(int count)
	{
		for (int i = 0; i < count; i++)
			manager.Tick();
	}
};

TEST_F(ScrollPanelTest, AWheelStepThrowsTheContentAndTheThrowDecaysUntilItStops)
{
	panel->SetScrollPosition(450);
	manager.Tick();
	manager.InputMouseWheel(50, 50, -1);
	// One wheel step down, -1, gives a speed of +2 pixels a tick.
	EXPECT_FLOAT_EQ(panel->GetScrollVelocity(), 2.0f);
	float expectedPosition = 450;
	float expectedVelocity = 2;
	int ticks = 0;
	while (expectedVelocity != 0) {
		// This copy of the motion has to keep the panel's order: stop if slow, move, then decay.
		// The first tick therefore moves the full 2 pixels, and the second 1.96.
		if (std::fabs(expectedVelocity) < 0.5f)
			expectedVelocity = 0;
		expectedPosition += expectedVelocity;
		expectedVelocity *= 0.98f;
		manager.Tick();
		ticks++;
		ASSERT_FLOAT_EQ(panel->GetScrollPosition(), expectedPosition) << "tick " << ticks;
		// The fraction is cut off, so a position of 453.96 shows as -453.
		ASSERT_EQ(panel->ViewOffset.Y, -int(expectedPosition));
	}
	// 2 × 0.98^n falls below one half after 69 ticks.
	EXPECT_EQ(ticks, 70);
	// The throw covers about 75 pixels and ends near 525, far from both ends; 0 stands for that,
	// -1 for the top and 1 for the bottom.
	EXPECT_EQ(panel->GetScrollLimit(), 0);
}

TEST_F(ScrollPanelTest, WheelingUpPastTheTopStopsAtTheTop)
{
	manager.InputMouseWheel(50, 50, 5);
	manager.Tick();
	EXPECT_EQ(panel->GetScrollPosition(), 0);
	EXPECT_EQ(panel->GetScrollVelocity(), 0);
	EXPECT_EQ(panel->GetScrollLimit(), -1);
}

TEST_F(ScrollPanelTest, ScrollingPastTheBottomStopsThereAndReportsIt)
{
	panel->SetScrollPosition(899);
	manager.Tick();
	// Three steps give a speed of 6, which would take 899 to 905; the position is held at 900 and
	// the speed dropped.
	manager.InputMouseWheel(50, 50, -3);
	manager.Tick();
	EXPECT_EQ(panel->GetScrollPosition(), 900);
	EXPECT_EQ(panel->ViewOffset.Y, -900);
	EXPECT_EQ(panel->GetScrollVelocity(), 0);
	EXPECT_EQ(panel->GetScrollLimit(), 1);
}

TEST_F(ScrollPanelTest, ContentNoTallerThanThePanelDoesNotScroll)
{
	panel->InnerSize = {100, 100};
	manager.InputMouseWheel(50, 50, -1);
	Ticks(3);
	EXPECT_EQ(panel->GetMaxScroll(), 0);
	EXPECT_EQ(panel->ViewOffset.Y, 0);
	// With no room to scroll, the content counts as being at the top, not at the bottom.
	EXPECT_EQ(panel->GetScrollLimit(), -1);
}

TEST_F(ScrollPanelTest, TheBarWidensOverSixTicksWhileTheMouseIsOverThePanelAndNarrowsAfter)
{
	FakeHost::MoveMouse(50, 50);
	for (int width = 1; width <= 6; width++) {
		manager.Tick();
		EXPECT_EQ(panel->GetScrollBarWidth(), width);
	}
	manager.Tick();
	EXPECT_EQ(panel->GetScrollBarWidth(), 6);
	FakeHost::MoveMouse(300, 300);
	for (int width = 5; width >= 0; width--) {
		manager.Tick();
		EXPECT_EQ(panel->GetScrollBarWidth(), width);
	}
}

class HandleDragTest : public ScrollPanelTest
{
protected:
	// The handle is 10 high (100 / 1000 × 100) and starts at the top, in the bar's
	// column at panel x 94..99 once the bar is wide.
	void GrabHandle(int y)
	{
		// The pointer has to rest over the panel for six ticks first, since the bar widens by one
		// pixel a tick. The second move then reaches the bar at its full width.
		FakeHost::MoveMouse(10 + 96, 10 + y);
		Ticks(6);
		FakeHost::MoveMouse(10 + 97, 10 + y);
		manager.InputMouseDown(10 + 97, 10 + y, 1);
	}
};

TEST_F(HandleDragTest, DraggingTheHandleMovesTheContentByTheContentToPanelRatio)
{
	GrabHandle(5);
	FakeHost::MoveMouse(10 + 97, 10 + 5 + 20);
	// The handle moved 20 pixels and the content is ten times the panel's height, so the content
	// moves 200. The view follows the mouse at once; the position is read after a tick.
	EXPECT_EQ(panel->ViewOffset.Y, -200);
	manager.Tick();
	EXPECT_EQ(panel->GetScrollPosition(), 200);
	// Left of the panel the drag springs back to where it began.
	FakeHost::MoveMouse(5, 10 + 5 + 40);
	EXPECT_EQ(panel->ViewOffset.Y, 0);
	manager.InputMouseUp(5, 55, 1);
	// After the release the pointer may cross the bar again without moving anything.
	FakeHost::MoveMouse(10 + 97, 10 + 90);
	EXPECT_EQ(panel->ViewOffset.Y, 0);
}

TEST_F(HandleDragTest, HoldingTheButtonOnTheTrackPagesTowardsThePress)
{
	// Panel y 60 is below the handle, which covers 0 to 9, so this press lands on the track.
	GrabHandle(60);
	// Each tick moves a tenth of the handle, 1 pixel, until the handle reaches the press.
	manager.Tick();
	EXPECT_EQ(panel->ViewOffset.Y, -1);
	// The handle's bottom passes 60 when the position passes 500, so 600 ticks of 1 pixel are more
	// than enough.
	Ticks(600);
	// The handle's top travels 90 pixels while the position runs from 0 to 900, which makes it a
	// tenth of the position.
	const float handleTop = (100 - 10) * (panel->GetScrollPosition() / 900);
	EXPECT_LT(handleTop, 60);
	EXPECT_GT(handleTop + 10, 60);
	const float stopped = panel->GetScrollPosition();
	// The button is still down here, so the paging must have ended by itself.
	Ticks(5);
	EXPECT_EQ(panel->GetScrollPosition(), stopped);
	manager.InputMouseUp(10 + 97, 70, 1);
}
} // namespace
