/*
 * Opens the element search, the colour picker and the two options screens over the game, answers
 * them by key, and checks that the view is on top again and the model has taken over the choice.
 */
#include "GameViewTest.h"

#include "gui/colourpicker/ColourPickerActivity.h"
#include "gui/options/OptionsView.h"
#include "gui/renderoptions/RenderView.h"

namespace
{
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;

using GameControllerScreensTest = GameViewTest;
} // namespace

TEST_F(GameControllerScreensTest, TheElementSearchFillsTheLeftSlotAndCloses)
{
	Key('e');
	ASSERT_NE(manager.GetCurrentWindow(), view);
	for (char key : std::string("watr"))
		Key(key);
	// Return accepts the match for the typed letters; a frame runs before the slot is read.
	Key(KeyReturn);
	Frame();
	EXPECT_EQ(SlotTool(0), "DEFAULT_PT_WATR");
	EXPECT_EQ(manager.GetCurrentWindow(), view);
}

TEST_F(GameControllerScreensTest, APickedColourBecomesTheDecorationColourAndThatOfTheChosenPreset)
{
	// With preset 2 active, one pick has to reach two places: the current decoration colour and
	// entry 2 of the presets.
	model->SetActiveColourPreset(2);
	controller->OpenColourPicker();
	auto *picker = dynamic_cast<ColourPickerActivity *>(manager.GetCurrentWindow());
	ASSERT_NE(picker, nullptr);
	picker->UpdateTextboxes(10, 20, 30, 255);
	Key(KeyReturn);
	EXPECT_EQ(model->GetColourSelectorColour(), (ui::Colour{10, 20, 30, 255}));
	EXPECT_EQ(model->GetColourPresets()[2], (ui::Colour{10, 20, 30, 255}));
	EXPECT_EQ(manager.GetCurrentWindow(), view);
}

TEST_F(GameControllerScreensTest, BothOptionsScreensOpenOverTheGameAndCloseBackToIt)
{
	controller->OpenOptions();
	EXPECT_NE(dynamic_cast<OptionsView *>(manager.GetCurrentWindow()), nullptr);
	Key(KeyEscape);
	EXPECT_EQ(manager.GetCurrentWindow(), view);
	controller->OpenRenderOptions();
	EXPECT_NE(dynamic_cast<RenderView *>(manager.GetCurrentWindow()), nullptr);
	Key(KeyEscape);
	Frame();
	EXPECT_EQ(manager.GetCurrentWindow(), view);
	// A second opening shows that closing the first left the controller ready to make the screen
	// again.
	controller->OpenRenderOptions();
	EXPECT_NE(dynamic_cast<RenderView *>(manager.GetCurrentWindow()), nullptr) << "it opens again";
}
