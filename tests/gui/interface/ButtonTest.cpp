/*
 * Drives a button and a checkbox with simulated mouse input and compares what they report and
 * paint with what is expected. The fixture shows one window holding a button; a click in screen
 * coordinates reaches the button, whose action adds a word to a log that the tests compare in
 * order. Tooltips are caught by the window instead. Some tests call the button's own methods
 * directly, without the window manager. That manager is shared between tests, so the window and
 * any canvas lent to it must be taken back before they are destroyed.
 */
#include "gui/interface/Button.h"

#include "graphics/Canvas.h"
#include "gui/interface/Checkbox.h"
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
constexpr unsigned Left = 1;
constexpr unsigned Middle = 2;
constexpr unsigned Right = 3;

// Writes down what the button told it, with the toggle state it saw.
class RecordingAction : public ui::ButtonAction
{
public:
	explicit RecordingAction(std::vector<std::string> &log) : log(log) {}
	// The state is read during the callback, so the word logged shows whether the toggle had
	// already flipped when the action ran.
	void Clicked(ui::Button *sender) override { log.push_back(sender->GetToggleState() ? "clicked on" : "clicked"); }
	void AltClicked(ui::Button *) override { log.push_back("alt"); }
	void MouseEntered(ui::Button *) override { log.push_back("entered"); }

private:
	std::vector<std::string> &log;
};

class TipWindow : public ui::Window
{
public:
	TipWindow() : ui::Window({100, 100}, {200, 200}) {}
	void ShowToolTip(ui::Point origin, const std::string &text) override { tips.push_back({origin, text}); }
	std::vector<std::pair<ui::Point, std::string>> tips;
};

class ButtonTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	// Declared before the window so that it is destroyed after it: the action given to the button
	// writes through a reference to this log.
	std::vector<std::string> log;
	TipWindow window;
	// At window (10, 10), 50 × 20: on screen 110..159 × 110..129.
	ui::Button *button = nullptr;

	void SetUp() override
	{
		button = new ui::Button({10, 10}, {50, 20}, "Go", "Tip");
		button->SetActionCallback(new RecordingAction(log));
		window.AddComponent(button);
		manager.ShowWindow(&window);
	}
	// The window is a member of the fixture and dies with it, while the manager lives on, so it
	// has to leave the screen first.
	void TearDown() override { window.CloseIfTop(); }
};

TEST_F(ButtonTest, OnlyTheLeftButtonClicksAndTheRightOneAltClicks)
{
	// The pointer stays at (120, 120) for all three clicks, so entering is logged once, and the
	// middle button adds nothing.
	FakeHost::Click(120, 120, Left);
	FakeHost::Click(120, 120, Right);
	FakeHost::Click(120, 120, Middle);
	EXPECT_THAT(log, ElementsAre("entered", "clicked", "alt"));
}

TEST_F(ButtonTest, APressThatLeavesTheButtonDoesNotClickWhenReleasedBackInside)
{
	FakeHost::MoveMouse(120, 120);
	manager.InputMouseDown(120, 120, Left);
	// (200, 200) is outside the button, so this move drops the press. Coming back logs a second
	// entry but does not arm the button again.
	FakeHost::MoveMouse(200, 200);
	FakeHost::MoveMouse(120, 120);
	manager.InputMouseUp(120, 120, Left);
	EXPECT_THAT(log, ElementsAre("entered", "entered"));
}

TEST_F(ButtonTest, AToggleFlipsBeforeItsActionRuns)
{
	button->SetTogglable(true);
	FakeHost::Click(120, 120);
	FakeHost::Click(120, 120);
	EXPECT_THAT(log, ElementsAre("entered", "clicked on", "clicked"));
	// DoAction runs the action without the flip that a click makes, so the state set here survives
	// it.
	button->SetToggleState(true);
	button->DoAction();
	EXPECT_TRUE(button->GetToggleState());
}

TEST_F(ButtonTest, ADisabledButtonIgnoresPressesActionsAndTips)
{
	button->Enabled = false;
	button->OnMouseDownInside(1, 1, Left);
	button->OnMouseUpInside(1, 1, Left);
	button->DoAction();
	button->DoAltAction();
	button->OnMouseHover(1, 1);
	EXPECT_THAT(log, IsEmpty());
	EXPECT_THAT(window.tips, IsEmpty());
	// The same hover now gives a tip, so the silence above came from the button being disabled.
	button->Enabled = true;
	button->OnMouseHover(1, 1);
	ASSERT_EQ(window.tips.size(), 1u);
	// The tip's origin is the button's position, not the pointer's.
	EXPECT_EQ(window.tips[0].first, ui::Point(10, 10));
	EXPECT_EQ(window.tips[0].second, "Tip");
}

TEST(ButtonText, ATextWiderThanTheButtonIsCutWithAnEllipsis)
{
	// Eight letters a are 39 wide as measured; three of them fit left of 16.
	const struct
	{
		int width, icon;
		std::string shown;
	} cases[] = {{39, 0, "aaaaaaaa"}, {38, 0, "aaa..."}, {61, 1, "aaaaaaaa"}, {60, 1, "aaaa..."}};
	// Each pair of cases sits on both sides of a limit: the full text needs 39 pixels without an
	// icon and 61 with one, and one pixel less cuts it. Only the displayed text is cut; GetText
	// keeps all eight letters.
	for (const auto &c : cases) {
		ui::Button button({0, 0}, {c.width, 16}, "");
		button.SetIcon(c.icon);
		button.SetText("aaaaaaaa");
		EXPECT_EQ(button.GetDisplayText(), c.shown) << "width " << c.width << ", icon " << c.icon;
		EXPECT_EQ(button.GetText(), "aaaaaaaa");
	}
	ui::Button empty({0, 0}, {1, 16}, "");
	EXPECT_EQ(empty.GetDisplayText(), "");
}

TEST_F(ButtonTest, TheBackgroundShowsTheButtonsState)
{
	Canvas canvas;
	canvas.Clear();
	manager.DrawingCanvas = &canvas;
	button->Appearance.BackgroundInactive = {1, 1, 1, 255};
	button->Appearance.BackgroundHover = {2, 2, 2, 255};
	button->Appearance.BackgroundActive = {3, 3, 3, 255};
	button->Appearance.BackgroundDisabled = {4, 4, 4, 255};
	auto background = [&] {
		// Each call paints afresh and reads the pixel at (111, 111), one in from the corner on
		// both axes, so the border is not what gets sampled.
		button->Draw({110, 110});
		return canvas.Pixels()[111 + WINDOWW * 111];
	};
	EXPECT_EQ(background(), PixelRGB(1, 1, 1));
	FakeHost::MoveMouse(120, 120);
	EXPECT_EQ(background(), PixelRGB(2, 2, 2));
	manager.InputMouseDown(120, 120, Left);
	EXPECT_EQ(background(), PixelRGB(3, 3, 3));
	// The mouse button is still down here, so the disabled colour has to win over the pressed one.
	button->Enabled = false;
	EXPECT_EQ(background(), PixelRGB(4, 4, 4));
	// The canvas is local to this test, so the manager must not keep its address.
	manager.DrawingCanvas = nullptr;
}

class RecordingCheckboxAction : public ui::CheckboxAction
{
public:
	explicit RecordingCheckboxAction(std::vector<bool> &seen) : seen(seen) {}
	void Toggled(ui::Checkbox *sender) override { seen.push_back(sender->Checked); }

private:
	std::vector<bool> &seen;
};

TEST_F(ButtonTest, ACheckboxFlipsOnAnyButtonAndReportsItsNewState)
{
	std::vector<bool> seen;
	auto *checkbox = new ui::Checkbox({100, 100}, {60, 16}, "Box");
	checkbox->SetActionCallback(new RecordingCheckboxAction(seen));
	window.AddComponent(checkbox);
	// The box covers 200..259 × 200..215 on screen. It starts unchecked, so three clicks give
	// true, false, true.
	for (unsigned mouseButton : {Left, Middle, Right})
		FakeHost::Click(205, 205, mouseButton);
	EXPECT_THAT(seen, ElementsAre(true, false, true));
	// Writing the field directly changes the state without calling the action.
	checkbox->Checked = false;
	EXPECT_THAT(seen, ElementsAre(true, false, true));
	checkbox->SetIcon(3);
	EXPECT_EQ(checkbox->IconPosition, ui::Point(16, 3));
}
} // namespace
