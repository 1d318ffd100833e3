/*
 * Opens the save preview over the game, once for a save that cannot be fetched and once for the
 * save already open, and checks that closing it brings back the view with the model's save
 * unchanged.
 */
#include "GameViewTest.h"

#include "client/SaveInfo.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/preview/PreviewView.h"
#include "save/GameSave.h"

#include <chrono>
#include <thread>

namespace
{
constexpr int KeyEscape = 27;

using GameControllerPreviewTest = GameViewTest;
} // namespace

// This client has no service: the preview cannot have the save, and ends with the reason.
TEST_F(GameControllerPreviewTest, APreviewThatCannotHaveItsSaveLeavesTheGameAsItWas)
{
	controller->OpenSavePreview(123, 0, true);
	ASSERT_NE(dynamic_cast<PreviewView *>(manager.GetCurrentWindow()), nullptr);
	// Queued beforehand because the error dialogue runs a loop of its own inside Frame(), during
	// which the test cannot press a key itself.
	host.QueueFrame([] { FakeHost::PressKey(KeyEscape); });
	// The failure arrives from elsewhere, so frames are spaced by 2 ms and end after 200 if the
	// view has not returned.
	for (int frame = 0; frame < 200 && manager.GetCurrentWindow() != view; frame++) {
		Frame();
		std::this_thread::sleep_for(std::chrono::milliseconds(2));
	}
	EXPECT_EQ(manager.GetCurrentWindow(), view);
	EXPECT_EQ(host.loopsRun, 1) << "one error, shown once";
	Frame();
	EXPECT_EQ(model->GetSave(), nullptr);
}

TEST_F(GameControllerPreviewTest, EscapeClosesThePreviewOfTheOpenSave)
{
	controller->OpenSavePreview();
	EXPECT_EQ(manager.GetCurrentWindow(), view) << "no online save is open";

	SaveInfo save(42, 0, 0, 0, 0, "bob", "Clock");
	// A blank save of 4 by 4 is enough, as the checks concern the record and its ID.
	save.SetGameSave(std::make_unique<GameSave>(4, 4));
	controller->LoadSave(&save);
	controller->OpenSavePreview();
	ASSERT_NE(dynamic_cast<PreviewView *>(manager.GetCurrentWindow()), nullptr);
	Key(KeyEscape);
	EXPECT_EQ(manager.GetCurrentWindow(), view);
	Frame();
	ASSERT_NE(model->GetSave(), nullptr);
	EXPECT_EQ(model->GetSave()->GetID(), 42);
	controller->ClearSim();
}
