/*
 * Tests a button with two halves that have separate click actions and tool tips. Clicks go through
 * the window manager in window coordinates, while direct calls to the button's handlers use
 * coordinates relative to the button. A recording action notes which half was clicked, and a
 * recording window collects the tips instead of drawing them.
 */
#include "gui/game/SplitButton.h"

#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr unsigned Left = 1;
constexpr unsigned Right = 3;

// Writes the clicked half into a log it does not own, so the log has to outlive it.
class HalvesAction : public SplitButtonAction
{
public:
	explicit HalvesAction(std::vector<std::string> &log) : log(log) {}
	void LeftClicked(SplitButton *) override { log.push_back("left"); }
	void RightClicked(SplitButton *) override { log.push_back("right"); }

private:
	std::vector<std::string> &log;
};

class TipWindow : public ui::Window
{
public:
	TipWindow() : ui::Window({0, 0}, {400, 200}) {}
	// Keeps the text only; where the tip would appear is of no interest here.
	void ShowToolTip(ui::Point, const std::string &text) override { tips.push_back(text); }
	std::vector<std::string> tips;
};

// A button like the bottom bar's save button: 150 wide, split at 19, at (10, 10).
class SplitButtonTest : public ::testing::Test
{
protected:
	FakeHost host;
	ui::WindowManager &manager = ui::WindowManager::Instance();
	TipWindow window;
	std::vector<std::string> log;
	SplitButton *button = nullptr;

	void SetUp() override
	{
		// The button starts at x 10 and splits at 19, so window x 15 is 5 inside it and in the
		// left half, while x 100 is 90 inside it and in the right half.
		button = new SplitButton({10, 10}, {150, 15}, "Save", "Save again", "Save as new", 19);
		button->SetSplitActionCallback(new HalvesAction(log));
		window.AddComponent(button);
		manager.ShowWindow(&window);
	}
	void Press(int x, unsigned mouse = Left) { manager.InputMouseDown(x, 15, mouse); }
	void Release(int x, unsigned mouse = Left) { manager.InputMouseUp(x, 15, mouse); }
	// Moves first, so the button knows that the mouse is over it before the press arrives.
	void Click(int x, unsigned mouse = Left)
	{
		manager.InputMouseMove(x, 15);
		Press(x, mouse);
		Release(x, mouse);
	}
};

TEST_F(SplitButtonTest, ThePressDecidesWhichHalfWasClicked)
{
	Click(15);
	Click(100);
	// Pressed in the left half and released in the right one: the third entry must be left.
	manager.InputMouseMove(15, 15);
	Press(15);
	manager.InputMouseMove(100, 15);
	Release(100);
	EXPECT_EQ(log, (std::vector<std::string>{"left", "right", "left"}));
}

TEST_F(SplitButtonTest, AHiddenSplitStillTellsTheHalvesApartButShowsOneTip)
{
	button->SetShowSplit(false);
	Click(15);
	EXPECT_EQ(log, std::vector<std::string>{"left"});
	// The click moved the mouse across the button, which may already have shown a tip.
	window.tips.clear();
	button->OnMouseHover(5, 5);
	// The point is in the left half, but with the split hidden both halves share the right half's
	// tip.
	EXPECT_EQ(window.tips, std::vector<std::string>{"Save as new"});

	button->SetShowSplit(true);
	window.tips.clear();
	button->OnMouseHover(5, 5);
	button->OnMouseHover(50, 5);
	EXPECT_EQ(window.tips, (std::vector<std::string>{"Save again", "Save as new"}));
}

TEST_F(SplitButtonTest, ADisabledButtonDoesNothingButStillShowsItsTips)
{
	button->Enabled = false;
	// The handlers are called directly, so this checks the button's own refusal and not one made
	// by the window or the manager.
	button->OnMouseDownInside(15, 5, Left);
	button->OnMouseUpInside(15, 5, Left);
	EXPECT_TRUE(log.empty());
	button->OnMouseHover(50, 5);
	EXPECT_EQ(window.tips, std::vector<std::string>{"Save as new"});
}

TEST_F(SplitButtonTest, TheRightMouseButtonNeverReachesTheHalves)
{
	Click(15, Right);
	Click(100, Right);
	EXPECT_TRUE(log.empty());
}

TEST_F(SplitButtonTest, NoTipAtAllWhenTheHalfHasNone)
{
	button->SetShowSplit(false);
	button->SetRightToolTip("");
	// With the split hidden the right tip counts for both halves, so the left half's tip is no
	// fallback here.
	button->OnMouseHover(5, 5);
	EXPECT_TRUE(window.tips.empty());
}
} // namespace
