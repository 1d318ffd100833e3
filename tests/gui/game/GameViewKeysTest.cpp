/*
 * Presses the game view's shortcut keys and checks the flag, setting or clip that each one
 * changes. Most tests press a key more than once, because the keys toggle or step a value and the
 * way back matters as much as the way there. The results are read from the view, the controller,
 * the model and the renderer, since a single key may have to keep two of them in step.
 */
#include "gui/game/GameViewTest.h"

#include "render/Renderer.h"
#include "save/GameSave.h"

namespace
{
constexpr int KeyDelete = 127;
constexpr int KeyInsert = 277;
constexpr int KeyF3 = 284;

using ViewKeysTest = GameViewTest;

TEST_F(ViewKeysTest, ReplaceModeKeysFlipTheirOwnFlag)
{
	// The flags are separate bits, so both modes can be on together and each key must leave the
	// other's bit alone.
	constexpr int replace = 1, specificDelete = 2;
	struct Case
	{
		int key;
		bool ctrl;
		int flag;
	};
	for (auto [key, ctrl, flag] : {Case{';', false, replace},
	                               {';', true, specificDelete},
	                               {KeyDelete, false, specificDelete},
	                               {KeyInsert, false, replace}}) {
		const int before = controller->GetReplaceModeFlags();
		Key(key, false, ctrl);
		// The xor with the value read before the press checks both bits: from 0, flag 2 must give
		// exactly 2, and the second press must give 0 again.
		EXPECT_EQ(controller->GetReplaceModeFlags(), before ^ flag) << "key " << key << " ctrl " << ctrl;
		Key(key, false, ctrl);
		EXPECT_EQ(controller->GetReplaceModeFlags(), before) << "key " << key << " ctrl " << ctrl;
	}
}

TEST_F(ViewKeysTest, HTogglesTheHudAndF3TheDebugLineWithTheRenderersFlag)
{
	Key('h');
	EXPECT_FALSE(view->GetHudEnable());
	Key('h');
	EXPECT_TRUE(view->GetHudEnable());

	// The view and the renderer each keep their own debug flag, so both are checked after each
	// press.
	Key(KeyF3);
	EXPECT_TRUE(view->GetDebugHUD());
	EXPECT_TRUE(model->GetRenderer()->debugMode);
	Key(KeyF3);
	EXPECT_FALSE(view->GetDebugHUD());
	EXPECT_FALSE(model->GetRenderer()->debugMode);

	// Ctrl+h is F1: the key itself first cuts the intro to 50, which ctrl+h then hides.
	Key('h', false, true);
	EXPECT_EQ(view->GetIntroTicks(), 0);
	EXPECT_TRUE(view->GetHudEnable()) << "ctrl+h leaves the HUD alone";
	// The intro is hidden now, at 0 ticks, so the same shortcut brings it back instead.
	Key('h', false, true);
	EXPECT_EQ(view->GetIntroTicks(), 8047);
}

TEST_F(ViewKeysTest, DigitsLoadRenderPresetsAndShiftOneInDebugModeTheLast)
{
	// A preset announces itself by name in the info tip.
	Key('3');
	EXPECT_EQ(model->GetInfoTip(), "Persistent Display");
	Key('1', true);
	EXPECT_EQ(model->GetInfoTip(), "Velocity Display") << "without the debug HUD shift+1 is 1";
	// From here on the debug HUD is on, which is the only difference between this shift+1 and the
	// one above.
	Key(KeyF3);
	Key('1', true);
	EXPECT_EQ(model->GetInfoTip(), "Life Gradient Display");
	// With the debug HUD still on, shift+2 loads a preset of its own, so the special case belongs
	// to the digit 1.
	Key('2', true);
	EXPECT_EQ(model->GetInfoTip(), "Pressure Display");
}

TEST_F(ViewKeysTest, GStepsTheGridBothWays)
{
	Renderer &renderer = *model->GetRenderer();
	// The sizes below are absolute and count from here: 0, 1, 2, then back to 1 with shift.
	ASSERT_EQ(renderer.gridSize, 0);
	Key('g');
	Key('g');
	EXPECT_EQ(renderer.gridSize, 2);
	Key('g', true);
	EXPECT_EQ(renderer.gridSize, 1);
	Key('g', false, true);
	EXPECT_EQ(renderer.gridSize, 1) << "ctrl+g is the gravity grid";
}

TEST_F(ViewKeysTest, WhilePlacingRTurnsOrMirrorsTheClip)
{
	// A clip five cells wide and two high.
	KeyDown(KeyCtrl, false, true);
	// From 40 to 59 is 20 pixels and from 40 to 47 is 8, which makes 5 by 2 cells of 4 pixels.
	Drag({40, 40}, {59, 47});
	KeyUp(KeyCtrl);
	Key('c', false, true);
	Drag({40, 40}, {59, 47});
	Key('v', false, true);
	ASSERT_EQ(view->GetSelectMode(), GameView::SelectPlace);
	// Asks the model for the clip on each call, so it keeps working if a turn puts another save in
	// place of the old one.
	auto cells = [this] {
		const GameSave &save = *model->GetPlaceSave();
		return std::pair{save.widthCells, save.heightCells};
	};
	ASSERT_EQ(cells(), std::pair(5, 2));

	struct Case
	{
		bool shift;
		bool ctrl;
		std::pair<int, int> after;
	};
	// The cases build on each other: r turns 5 by 2 into 2 by 5, ctrl+r turns that back to 5 by 2,
	// and the two shift cases mirror, which keeps the size. Reordering them would change the
	// expected sizes.
	for (auto [shift, ctrl, after] :
	     {Case{false, false, {2, 5}}, {false, true, {5, 2}}, {true, false, {5, 2}}, {true, true, {5, 2}}}) {
		Key('r', shift, ctrl);
		EXPECT_EQ(cells(), after) << "shift " << shift << " ctrl " << ctrl;
		EXPECT_EQ(view->GetSelectMode(), GameView::SelectPlace);
	}
	// Outside of placing, a plain r opens a prompt before it records, so a new window on top would
	// show that the key was taken for that.
	EXPECT_TRUE(manager.GetCurrentWindow() == view) << "r while placing never asks to record";
	EXPECT_FALSE(view->IsRecording());
}
} // namespace
