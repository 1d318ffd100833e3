/*
 * Checks how a panel passes mouse events, focus and drawing on to its children, and who holds a
 * child after it is removed. Probe components write the events they get into a log shared with the
 * panel, and the tests look for entries with coordinates worked out from the nested positions. The
 * drawing tests add a canvas to the same window and panel and read single pixels back. Expected
 * values are written as sums, window plus panel plus offset, so that the share of each level stays
 * visible.
 */
#include "gui/interface/Panel.h"

#include "graphics/Canvas.h"
#include "gui/interface/Probes.h"
#include "gui/interface/ScrollPanel.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using ::testing::Contains;
using ::testing::ElementsAre;

namespace
{
// A panel that writes down its own hooks.
template<class Base> class ProbePanelOf : public Base
{
public:
	ProbePanelOf(ui::Point position, ui::Point size, EventLog &log) : Base(position, size), log(log) {}
	// The entry is written before the base class acts, so it precedes whatever the base call sets
	// off. The base call must stay, or the panel under test would lose its own handling of the
	// press.
	void PanelMouseDownInside(int x, int y, unsigned button) override
	{
		log.push_back("panel down-inside " + std::to_string(x) + "," + std::to_string(y));
		Base::PanelMouseDownInside(x, y, button);
	}

private:
	EventLog &log;
};
using ProbePanel = ProbePanelOf<ui::Panel>;

class PanelTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	// Declared before the window and so destroyed after it: the probes inside the window hold
	// references to this log.
	EventLog log;
	// The window at (100, 100); the panel at (10, 20) in it, 100 × 50, content 100 × 200.
	ui::Window window{{100, 100}, {300, 300}};
	ProbePanel *panel = nullptr;

	void SetUp() override
	{
		panel = new ProbePanel({10, 20}, {100, 50}, log);
		panel->InnerSize = {100, 200};
		window.AddComponent(panel);
		manager.ShowWindow(&window);
	}
	// The manager is a single instance that outlives the test, so the window has to leave it
	// before the fixture destroys the window.
	void TearDown() override { window.CloseIfTop(); }

	ProbeComponent *AddChild(const std::string &name, ui::Point position, ui::Point size)
	{
		auto *child = new ProbeComponent(name, position, size, log);
		panel->AddChild(child);
		return child;
	}
};

TEST_F(PanelTest, AClickOnAChildFocusesItAndOneOnTheEmptyAreaLeavesTheFocusOnThePanel)
{
	ProbeComponent *child = AddChild("child", {5, 5}, {20, 10});
	// The child starts at (5, 5) in the panel, so panel point (7, 8) is (2, 3) inside the child.
	FakeHost::Click(100 + 10 + 7, 100 + 20 + 8);
	EXPECT_TRUE(window.IsFocused(child));
	EXPECT_THAT(log, Contains("child down-inside 2,3"));
	EXPECT_THAT(log, Contains("child up-inside 2,3"));
	log.clear();
	// Panel point (50, 30) lies outside the child, which covers x 5 to 24 and y 5 to 14.
	FakeHost::Click(100 + 10 + 50, 100 + 20 + 30);
	EXPECT_TRUE(window.IsFocused(panel));
	EXPECT_THAT(log, Contains("panel down-inside 50,30"));
}

TEST_F(PanelTest, AScrolledChildGetsTheMouseAtItsShownPosition)
{
	ProbeComponent *child = AddChild("child", {0, 100}, {100, 20});
	// The child's y of 100 minus 90 puts its top at panel y 10, so the pointer at panel y 15 is 5
	// pixels into it.
	panel->ViewOffset = {0, -90};
	// The child shows at panel y 10..29.
	FakeHost::MoveMouse(100 + 10 + 4, 100 + 20 + 15);
	manager.InputMouseDown(100 + 10 + 4, 100 + 20 + 15, 1);
	manager.InputMouseWheel(100 + 10 + 4, 100 + 20 + 15, 1);
	// The pointer position has to be in place before the tick, which is what brings the hover
	// event.
	manager.MousePosition = {100 + 10 + 4, 100 + 20 + 15};
	manager.Tick();
	EXPECT_THAT(log, Contains("child moved-inside 4,5"));
	EXPECT_THAT(log, Contains("child enter 4,5"));
	EXPECT_THAT(log, Contains("child down-inside 4,5"));
	EXPECT_THAT(log, Contains("child wheel-inside 4,5"));
	EXPECT_THAT(log, Contains("child hover 4,5"));
	EXPECT_TRUE(window.IsFocused(child));
}

TEST_F(PanelTest, ScreenPositionsAddOnlyTheInnermostPanel)
{
	auto *inner = new ui::Panel({5, 5}, {50, 50});
	panel->AddChild(inner);
	auto *leaf = new ui::Component({1, 2}, {3, 3});
	inner->AddChild(leaf);
	panel->ViewOffset = {0, -10};
	inner->ViewOffset = {0, -4};
	// For the leaf this gives (106, 103): the window, the inner panel's position and offset, and
	// its own position. The outer panel's (10, 20) and its offset of -10 are not part of it.
	EXPECT_EQ(leaf->GetScreenPosition(), ui::Point(100 + 5 + 1, 100 + 5 - 4 + 2));
	EXPECT_EQ(inner->GetScreenPosition(), ui::Point(100 + 10 + 5, 100 + 20 - 10 + 5));
	EXPECT_EQ(leaf->GetParentWindow(), &window);
}

TEST_F(PanelTest, AChildThatLeavesLetsGoOfTheWindowsFocusAndHover)
{
	auto *inner = new ui::Panel({0, 0}, {50, 50});
	panel->AddChild(inner);
	auto *leaf = new ProbeComponent("leaf", {0, 0}, {10, 10}, log);
	inner->AddChild(leaf);
	window.FocusComponent(leaf);
	// RemoveChild gives the inner panel back to the test, which then has to delete it. The focus
	// is held by a leaf one level further down and must still be let go.
	panel->RemoveChild(inner);
	EXPECT_EQ(window.GetFocusedComponent(), nullptr);
	delete inner;

	ProbeComponent *other = AddChild("other", {0, 0}, {10, 10});
	window.FocusComponent(other);
	// Unlike inner above, this child is not handed back: the test neither uses nor deletes it
	// after the call.
	panel->RemoveChildAt(0, true);
	EXPECT_EQ(window.GetFocusedComponent(), nullptr);

	// A whole panel that leaves its window takes its children's focus with it.
	ProbeComponent *last = AddChild("last", {0, 0}, {10, 10});
	window.FocusComponent(last);
	window.RemoveComponent(panel);
	EXPECT_EQ(window.GetFocusedComponent(), nullptr);
	// Once removed, the panel is no longer the window's, so the test deletes it. TearDown touches
	// the window but not this pointer.
	delete panel;
}

TEST_F(PanelTest, AChildHandedBackCanBeAddedAgainButIsNeverListedTwice)
{
	ProbeComponent *first = AddChild("first", {0, 0}, {10, 10});
	ProbeComponent *second = AddChild("second", {20, 0}, {10, 10});
	panel->RemoveChild(first);
	panel->AddChild(first);
	// A second add of a listed child changes neither the count nor the order. Removing first left
	// second alone, and first then went to the end.
	panel->AddChild(second);
	ASSERT_EQ(panel->GetChildCount(), 2u);
	EXPECT_EQ(panel->GetChild(0), second);
	EXPECT_EQ(panel->GetChild(1), first);
	EXPECT_EQ(first->GetParentPanel(), panel);
}

TEST_F(PanelTest, AChildHandedBackOutlivesItsOldPanelAndJoinsAnother)
{
	auto old = std::make_unique<ui::Panel>(ui::Point(0, 0), ui::Point(50, 50));
	auto *child = new ProbeComponent("child", {0, 0}, {10, 10}, log);
	old->AddChild(child);
	old->RemoveChild(child);
	EXPECT_EQ(child->GetParentPanel(), nullptr);
	// The old panel goes while the child is still in use, which works because RemoveChild had
	// already cleared the tie between them.
	old.reset();
	panel->AddChild(child);
	ASSERT_EQ(panel->GetChildCount(), 1u);
	EXPECT_EQ(child->GetParentPanel(), panel);
}

TEST_F(PanelTest, AChildThatRemovesItselfGetsNoMoreOfTheDispatch)
{
	ProbeComponent *first = AddChild("first", {0, 0}, {10, 10});
	AddChild("second", {0, 0}, {10, 10});
	first->reactTo = "down";
	// Runs inside first's own handler, while the panel is still handing out the press. Index 0 is
	// first, as it was added first.
	first->reaction = [&] { panel->RemoveChildAt(0, true); };
	manager.InputMouseDown(100 + 10 + 5, 100 + 20 + 5, 1);
	// The plain down event carries the press measured from the window's corner, 115 - 100 and 125
	// - 100, where an inside event would carry (5, 5).
	EXPECT_THAT(log, Contains("first down 15,25"));
	EXPECT_THAT(log, ::testing::Not(Contains("second down 15,25")));
	// The second child, under the same point, does not get this event but stays in the panel.
	EXPECT_EQ(panel->GetChildCount(), 1u);
}

// Fills its whole rectangle with one grey.
class Block : public ui::Component
{
public:
	Block(ui::Point position, ui::Point size, int shade) : ui::Component(position, size), shade(shade) {}
	void Draw(const ui::Point &at) override
	{
		GetCanvas()->FillRect(at.X, at.Y, Size.X, Size.Y, shade, shade, shade, 255);
	}

private:
	int shade;
};

class PanelDrawingTest : public PanelTest
{
protected:
	std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>();

	void SetUp() override
	{
		PanelTest::SetUp();
		manager.DrawingCanvas = canvas.get();
		canvas->Clear();
		// A grey of 9 tells pixels nobody touched from the panel's own black, which is 0.
		canvas->FillRect(0, 0, WINDOWW, WINDOWH, 9, 9, 9, 255);
	}
	void TearDown() override
	{
		PanelTest::TearDown();
		// The manager outlives the canvas, so the pointer must not be left behind for later tests.
		manager.DrawingCanvas = nullptr;
	}
	Pixel At(int x, int y) const { return canvas->Pixels()[x + WINDOWW * y]; }
};

TEST_F(PanelDrawingTest, ChildrenAreClippedToThePanelOverBlack)
{
	// Panel on screen: x 110..209, y 120..169.
	panel->AddChild(new Block({90, -5}, {30, 20}, 200));
	// Unclipped, the block would cover x 200 to 229 and y 115 to 134. Inside the panel that leaves
	// x 200 to 209 and y 120 to 134, and the checks sit on both sides of these edges.
	window.DispatchDraw();
	EXPECT_EQ(At(200, 120), PixelRGB(200, 200, 200));
	EXPECT_EQ(At(209, 134), PixelRGB(200, 200, 200));
	EXPECT_EQ(At(210, 120), PixelRGB(9, 9, 9));
	EXPECT_EQ(At(200, 119), PixelRGB(9, 9, 9));
	EXPECT_EQ(At(150, 150), 0u);
	// Drawing outside the panel works again afterwards.
	canvas->BlendPixel(5, 5, 1, 2, 3, 255);
	EXPECT_EQ(At(5, 5), PixelRGB(1, 2, 3));
}

TEST_F(PanelDrawingTest, TextIsClippedToThePanelToo)
{
	struct Writing : ui::Component
	{
		Writing() : ui::Component({90, 5}, {60, 12}) {}
		void Draw(const ui::Point &at) override { GetCanvas()->DrawText(at.X, at.Y, "MMMMMMMM", 255, 255, 255, 255); }
	};
	panel->AddChild(new Writing);
	window.DispatchDraw();
	bool lit = false;
	for (int y = 125; y < 135; y++) {
		// The text starts at screen x 200 and the panel ends at 209. Which pixels a letter lights
		// depends on the font, so one lit pixel is enough here, while right of the edge no pixel
		// may change.
		for (int x = 200; x < 210; x++)
			lit = lit || At(x, y) != 0;
		for (int x = 210; x < 260; x++)
			ASSERT_EQ(At(x, y), PixelRGB(9, 9, 9)) << x << "," << y;
	}
	EXPECT_TRUE(lit);
}

TEST_F(PanelDrawingTest, NestedPanelsClipToBoth)
{
	auto *inner = new ui::Panel({80, 10}, {50, 50});
	panel->AddChild(inner);
	inner->AddChild(new Block({0, 0}, {50, 50}, 200));
	window.DispatchDraw();
	// The inner panel reaches x 190..239 and y 130..179; the outer ends at 209 and 169.
	EXPECT_EQ(At(209, 169), PixelRGB(200, 200, 200));
	// This point and the next lie in the inner panel but beyond the outer one, each past a
	// different edge.
	EXPECT_EQ(At(210, 150), PixelRGB(9, 9, 9));
	EXPECT_EQ(At(200, 170), PixelRGB(9, 9, 9));
}

TEST_F(PanelDrawingTest, AChildScrolledWhollyAboveTheContentIsNotDrawn)
{
	int draws = 0;
	struct Counting : ui::Component
	{
		// A local struct cannot use the test's own variables, so the counter is passed in by
		// reference.
		int &draws;
		Counting(int &draws) : ui::Component({0, 0}, {10, 10}), draws(draws) {}
		void Draw(const ui::Point &) override { draws++; }
	};
	panel->AddChild(new Counting(draws));
	// The child is 10 high, so its bottom edge ends up at -11 + 10 = -1, above the content.
	panel->ViewOffset = {0, -11};
	window.DispatchDraw();
	EXPECT_EQ(draws, 0);
	// With the bottom edge at exactly 0 the child is still drawn; the skip begins one pixel
	// further up.
	panel->ViewOffset = {0, -10};
	window.DispatchDraw();
	EXPECT_EQ(draws, 1);
}
} // namespace
