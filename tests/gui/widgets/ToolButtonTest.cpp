/*
 * Drives a ToolButton with synthetic mouse events sent through the window manager, and draws it
 * into an in-memory canvas whose pixels are read back. The fixture points the shared manager at
 * its own canvas for the length of one test. Buttons made by Add carry an action that appends
 * their selection state to one list, so click tests see both how often the action ran and which
 * slot was set by then. Drawing tests call Draw themselves and then sample single pixels or small
 * areas.
 */
#include "gui/widgets/ToolButton.h"

#include "game/Favorite.h"
#include "graphics/Canvas.h"
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
constexpr unsigned Left = 1;
constexpr unsigned Middle = 2;
constexpr unsigned Right = 3;

class CountingAction : public ui::ButtonAction
{
public:
	explicit CountingAction(std::vector<int> &states) : states(states) {}
	void Clicked(ui::Button *sender) override
	{
		// The cast is unchecked, so this action may only be attached to a ToolButton. Reading the
		// state here, not after the click, shows that the slot was set before the action ran.
		states.push_back(static_cast<ToolButton *>(sender)->GetSelectionState());
	}

private:
	std::vector<int> &states;
};

Pixel Rgb(int red, int green, int blue)
{
	// Red goes to bits 16 to 23, green to 8 to 15 and blue to the lowest eight, so Rgb(0, 255,
	// 255) is 0x00FFFF. Nothing is masked: a component above 255 would spill into its neighbour.
	return Pixel(red << 16 | green << 8 | blue);
}

class ToolButtonTest : public ::testing::Test
{
protected:
	FakeHost host;
	ui::WindowManager &manager = ui::WindowManager::Instance();
	Canvas canvas;
	ui::Window window{{0, 0}, {WINDOWW, WINDOWH}};
	std::vector<int> clicks;

	void SetUp() override
	{
		manager.DrawingCanvas = &canvas;
		canvas.Clear();
		manager.ShowWindow(&window);
	}
	// The manager is a singleton that outlives the fixture, so it must not keep a pointer to this
	// test's canvas.
	void TearDown() override { manager.DrawingCanvas = nullptr; }

	// At (100, 100), 30 × 18, like the tool row's buttons.
	ToolButton *Add(std::string text = "DUST", std::string identifier = "DEFAULT_PT_DUST", ui::Point at = {100, 100})
	{
		auto *button = new ToolButton(at, {30, 18}, std::move(text), std::move(identifier), "Fine dust");
		button->SetActionCallback(new CountingAction(clicks));
		window.AddComponent(button);
		return button;
	}

	void Press(int x, int y, unsigned button) { manager.InputMouseDown(x, y, button); }
	void Release(int x, int y, unsigned button) { manager.InputMouseUp(x, y, button); }
	void Click(int x, int y, unsigned button)
	{
		Press(x, y, button);
		Release(x, y, button);
	}
	Pixel At(int x, int y) const { return canvas.Pixels()[x + y * WINDOWW]; }
};

TEST_F(ToolButtonTest, ShowsOnlyTheFirstSevenCharactersOfItsNameWithoutAnEllipsis)
{
	// Ten, seven and two characters: above, at and below the limit.
	for (auto [text, shown] : {std::pair{"ABCDEFGHIJ", "ABCDEFG"}, {"ABCDEFG", "ABCDEFG"}, {"AB", "AB"}}) {
		ToolButton button({0, 0}, {30, 18}, text, "", "A very long tool tip that is never cut at all");
		EXPECT_EQ(button.GetDisplayText(), shown) << text;
		EXPECT_EQ(button.GetToolTip(), "A very long tool tip that is never cut at all");
	}
}

TEST_F(ToolButtonTest, AClickRemembersWhichMouseButtonChoseTheTool)
{
	ToolButton *button = Add();
	// Slots do not follow the mouse button numbers: right is button 3 but slot 1, middle is button
	// 2 and slot 2. The same ToolButton is clicked each time, so each click must replace the slot
	// before it.
	for (auto [mouse, slot] : {std::pair{Left, 0}, {Right, 1}, {Middle, 2}}) {
		Click(110, 105, mouse);
		EXPECT_EQ(button->GetSelectionState(), slot) << "mouse button " << mouse;
	}
	EXPECT_EQ(clicks, (std::vector<int>{0, 1, 2}));
}

TEST_F(ToolButtonTest, AnUnknownMouseButtonActsButLeavesTheSlot)
{
	ToolButton *button = Add();
	button->SetSelectionState(ToolButton::ReplaceSlot);
	Click(110, 105, 4);
	EXPECT_EQ(clicks, std::vector<int>{ToolButton::ReplaceSlot});
}

TEST_F(ToolButtonTest, PressingOnOneButtonAndReleasingOnAnotherActsOnNeither)
{
	Add("A", "DEFAULT_PT_A", {100, 100});
	Add("B", "DEFAULT_PT_B", {140, 100});
	Press(110, 105, Left);
	Release(150, 105, Left);
	Press(150, 105, Left);
	Release(300, 300, Left);
	// The release at (300, 300) hit neither button but must still end the press on B; otherwise
	// this second release would count as a click.
	Release(150, 105, Left);
	EXPECT_TRUE(clicks.empty());
}

TEST_F(ToolButtonTest, TheFrameShowsTheSlotAndTheHoverOnlyWhenUnselected)
{
	ToolButton *button = Add();
	const std::vector<std::pair<int, Pixel>> frames{
	    {ToolButton::LeftSlot, Rgb(255, 0, 0)},   {ToolButton::RightSlot, Rgb(0, 0, 255)},
	    {ToolButton::MiddleSlot, Rgb(0, 255, 0)}, {ToolButton::ReplaceSlot, Rgb(0, 255, 255)},
	    {ToolButton::NotSelected, Rgb(0, 0, 0)},  {7, Rgb(0, 0, 0)},
	};
	for (auto [state, colour] : frames) {
		button->SetSelectionState(state);
		canvas.Clear();
		button->Draw({100, 100});
		EXPECT_EQ(At(100, 100), colour) << "state " << state;
	}

	manager.InputMouseMove(110, 105);
	button->SetSelectionState(ToolButton::NotSelected);
	button->Draw({100, 100});
	EXPECT_EQ(At(100, 100), Rgb(255, 0, 0)) << "hovered, unselected";
	// The hover frame is the same red as the left slot's, so the selected case uses the right
	// slot, whose blue can be told apart.
	button->SetSelectionState(ToolButton::RightSlot);
	button->Draw({100, 100});
	EXPECT_EQ(At(100, 100), Rgb(0, 0, 255)) << "hovered, selected";
}

TEST_F(ToolButtonTest, TheLabelIsLightOnDarkToolsAndDarkOnLightOnes)
{
	// 2 red + 3 green + blue below 544 gets a white label.
	for (auto [colour, light] : {std::pair{ui::Colour{250, 250, 250}, false},
	                             {ui::Colour{0, 0, 255}, true},
	                             {ui::Colour{100, 100, 100}, false},
	                             {ui::Colour{90, 90, 90}, true}}) {
		// The sums are 1500, 255, 600 and 540, so the two greys of 100 and 90 lie on either side
		// of the limit.
		ToolButton button({0, 0}, {30, 18}, "WWWWWWW", "");
		button.Appearance.BackgroundInactive = colour;
		canvas.Clear();
		button.Draw({0, 0});
		bool sawWhite = false;
		bool sawBlack = false;
		// Two pixels are left out along each edge, so that the frame, black when unselected, is
		// not taken for a dark label.
		for (int y = 2; y < 16; y++)
			for (int x = 2; x < 28; x++) {
				sawWhite = sawWhite || At(x, y) == Rgb(255, 255, 255);
				sawBlack = sawBlack || At(x, y) == Rgb(0, 0, 0);
			}
		EXPECT_EQ(sawWhite, light) << int(colour.Red) << "," << int(colour.Green) << "," << int(colour.Blue);
		EXPECT_EQ(sawBlack, !light);
	}
}

TEST_F(ToolButtonTest, AFavouriteToolCarriesTheYellowMark)
{
	ToolButton *button = Add("", "DEFAULT_PT_TEST_FAVOURITE");
	auto yellowNearCorner = [&] {
		for (int y = 100; y < 110; y++)
			for (int x = 100; x < 108; x++)
				if (At(x, y) == Rgb(255, 255, 0))
					return true;
		return false;
	};
	button->Draw({100, 100});
	// The empty name leaves no label in the corner, and this first draw shows that nothing else
	// there is yellow.
	EXPECT_FALSE(yellowNearCorner());
	Favorite::Ref().AddFavorite("DEFAULT_PT_TEST_FAVOURITE");
	button->Draw({100, 100});
	EXPECT_TRUE(yellowNearCorner());
	// The favourites are shared by the whole process, so the entry is taken out again for later
	// tests.
	Favorite::Ref().RemoveFavorite("DEFAULT_PT_TEST_FAVOURITE");
}
} // namespace
