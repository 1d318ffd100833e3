/*
 * Tests the ways a piece of the world, or all of it, leaves the simulation and comes back:
 * clipboard, stamps and local save files. Most tests put one dust particle at a known offset in a
 * region, store it, load it as the model's place save and look for the dust at the same offset
 * from the target. The file tests also work the save window and the browsers, whose listing takes
 * several ticks. They use relative paths, which land in the suite's temporary folder.
 */
#include "GameControllerTest.h"

#include "client/SaveFile.h"
#include "client/requestbroker/RequestBroker.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/filebrowser/FileBrowserActivity.h"
#include "gui/interface/ProgressBar.h"
#include "gui/save/LocalSaveActivity.h"
#include "gui/stamps/LocalBrowserView.h"
#include "gui/widgets/SaveButton.h"
#include "save/GameSave.h"

#include <chrono>
#include <thread>

namespace
{
using ControllerPlacingTest = GameControllerTest;
} // namespace

TEST_F(ControllerPlacingTest, ACopiedClipIsPlacedWhereAsked)
{
	Put(PT_DUST, 41, 42);
	ASSERT_TRUE(controller->CopyRegion({40, 40}, {47, 47}, true));
	EXPECT_EQ(TypeAt(41, 42), PT_DUST) << "copying leaves the world alone";
	const Json::Value authors = Model().GetClipboard()->authors;
	EXPECT_EQ(authors["type"].asString(), "clipboard");
	EXPECT_EQ(authors["username"].asString(), "") << "nobody is logged in";
	EXPECT_TRUE(authors["date"].isIntegral());

	ASSERT_TRUE(controller->LoadClipboard());
	ASSERT_NE(Model().GetPlaceSave(), nullptr);
	// The dust lies (1, 2) from the region's corner: 41 - 40 and 42 - 40. Placed at (400, 200) it
	// must turn up at (401, 202).
	controller->PlaceSave({400, 200}, true);
	EXPECT_EQ(TypeAt(401, 202), PT_DUST);
	EXPECT_EQ(Model().GetHistory().size(), 1u) << "placing can be undone";
	controller->HistoryRestore();
	EXPECT_EQ(TypeAt(401, 202), 0);
}

TEST_F(ControllerPlacingTest, ACutClearsOnlyWhatWasCopied)
{
	Put(PT_DUST, 41, 42);
	controller->CutRegion({40, 40}, {47, 47}, true);
	EXPECT_EQ(TypeAt(41, 42), 0);
	ASSERT_NE(Model().GetClipboard(), nullptr);
	controller->LoadClipboard();
	controller->PlaceSave({100, 100}, true);
	EXPECT_EQ(TypeAt(101, 102), PT_DUST);
}

TEST_F(ControllerPlacingTest, AnEmptyClipboardLoadsNothing)
{
	// SetUp has set the clipboard to null, so there is nothing to load and the place save stays
	// null as well.
	EXPECT_FALSE(controller->LoadClipboard());
	EXPECT_EQ(Model().GetPlaceSave(), nullptr);
}

TEST_F(ControllerPlacingTest, PlacingPausesForAPausedClipAndNeverUnpauses)
{
	struct Case
	{
		bool clipPaused, worldPaused, pausedAfter;
	};
	for (Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
		// Called by hand because the framework runs it once per test, while each case needs a
		// cleared world, clipboard and place save.
		SetUp();
		Put(PT_DUST, 41, 42);
		// The pause state is set twice: the clip takes on the one in force while copying, then the
		// world gets its own before placing. The result is paused if either was.
		Model().SetPaused(c.clipPaused);
		controller->CopyRegion({40, 40}, {47, 47}, true);
		Model().SetPaused(c.worldPaused);
		controller->LoadClipboard();
		controller->PlaceSave({200, 200}, true);
		EXPECT_EQ(Model().GetPaused(), c.pausedAfter) << c.clipPaused << c.worldPaused;
	}
}

TEST_F(ControllerPlacingTest, MovingAndTurningTheClipMovesWhatIsPlaced)
{
	Put(PT_DUST, 40, 40);
	controller->CopyRegion({40, 40}, {47, 43}, true);
	controller->LoadClipboard();
	// The shift is applied to the clip itself, so dust from its corner lands at 200 + 4 = 204 and
	// leaves (200, 200) empty.
	controller->TranslateSave({4, 0});
	controller->PlaceSave({200, 200}, true);
	EXPECT_EQ(TypeAt(204, 200), PT_DUST);
	EXPECT_EQ(TypeAt(200, 200), 0);
}

TEST_F(ControllerPlacingTest, AStampIsStoredAndComesBack)
{
	Put(PT_DUST, 41, 42);
	const std::string id = controller->MakeStamp({40, 40}, {47, 47}, true);
	ASSERT_FALSE(id.empty());
	EXPECT_TRUE(Client::FileExists("stamps/" + id + ".stm"));
	std::unique_ptr<SaveFile> stamp = Client::Ref().GetStamp(id);
	ASSERT_NE(stamp, nullptr);
	controller->LoadStamp(stamp->GetGameSave());
	controller->PlaceSave({300, 300}, true);
	EXPECT_EQ(TypeAt(301, 302), PT_DUST);
}

TEST_F(ControllerPlacingTest, SavingOverTheOpenFileSaysWhetherItWorked)
{
	struct Case
	{
		std::string path;
		bool written;
	};
	for (const Case &c : {Case{"Saves/ok.czv", true}, Case{"no/such/folder/lost.czv", false}}) {
		// Besides clearing the world, this closes the windows of the case before, so an old error
		// message cannot be taken for a new one.
		SetUp();
		Put(PT_DUST, 41, 42);
		SaveFile file(c.path);
		file.SetGameSave(Sim().SaveAll(true));
		Model().SetSaveFile(&file);
		// SetUp does not reset the info tip; without this line the failing case would still find
		// "Saved Successfully" from the first.
		Model().SetInfoTip("");
		controller->OpenLocalSaveWindow(true);
		EXPECT_EQ(Client::FileExists(c.path), c.written) << c.path;
		EXPECT_EQ(Model().GetInfoTip() == "Saved Successfully", c.written) << c.path;
		EXPECT_EQ(TopWindow<ErrorMessage>() != nullptr, !c.written) << c.path;
	}
}

namespace
{
// Types into the window on top and answers it with Return.
void Answer(const std::string &text)
{
	// Each character is sent as key code and as text, so the window on top must already have its
	// text field focused.
	for (char c : text)
		FakeHost::PressKey(c, char16_t(c));
	constexpr int keyReturn = 13;
	FakeHost::PressKey(keyReturn, '\r');
}

// Ticks the file browser until its listing has ended and every tile is in its grid.
FileBrowserActivity *SettledBrowser()
{
	auto *browser = dynamic_cast<FileBrowserActivity *>(ui::WindowManager::Instance().GetCurrentWindow());
	// The progress bar stays visible while tiles are still being added after the listing. The
	// sleep gives the listing time to work. After 2000 ticks the browser is returned settled or
	// not, and the result is null if another window is on top.
	for (int i = 0; browser && i < 2000 && (browser->IsListing() || browser->GetProgressBar()->Visible); i++) {
		ui::WindowManager::Instance().Tick();
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	return browser;
}
} // namespace

TEST_F(ControllerPlacingTest, AWorldSavedUnderANameOpensAgainFromTheFileBrowser)
{
	Put(PT_DUST, 41, 42);
	controller->OpenLocalSaveWindow(false);
	ASSERT_NE(TopWindow<LocalSaveActivity>(), nullptr);
	Answer("castle");
	ASSERT_TRUE(Client::FileExists("Saves/castle.czv"));
	ASSERT_NE(Model().GetSaveFile(), nullptr);
	EXPECT_EQ(Model().GetSaveFile()->GetName(), "Saves/castle.czv");
	EXPECT_EQ(Model().GetSaveFile()->GetDisplayName(), "castle");

	// With the world emptied, dust at (41, 42) later on can only have come from the file.
	Sim().Clear();
	// The temporary stream closes at the end of this statement, so the text is in the file before
	// the browser lists the folder.
	std::ofstream("Saves/abbey.czv") << "not a save";
	controller->OpenLocalBrowse();
	FileBrowserActivity *browser = SettledBrowser();
	ASSERT_NE(browser, nullptr);
	ui::SaveButton *castle = nullptr;
	for (ui::SaveButton *tile : browser->GetTiles()) {
		EXPECT_NE(tile->GetSaveFile()->GetDisplayName(), "abbey") << "a file that is no save is left out";
		if (tile->GetSaveFile()->GetDisplayName() == "castle")
			castle = tile;
	}
	ASSERT_NE(castle, nullptr);
	castle->DoAction();
	EXPECT_EQ(TypeAt(41, 42), PT_DUST);
	EXPECT_EQ(Model().GetHistory().size(), 1u) << "opening can be undone";
	EXPECT_EQ(Model().GetSaveFile()->GetDisplayName(), "castle");
	ui::WindowManager::Instance().Tick();
	RequestBroker::Ref().Shutdown();
}

TEST_F(ControllerPlacingTest, AStampChosenInTheBrowserIsCarriedForPlacingAndMovesToTheFront)
{
	Put(PT_DUST, 41, 42);
	const std::string older = controller->MakeStamp({40, 40}, {47, 47}, false);
	// This region is empty, so the dust found after placing proves that the older stamp was the
	// one carried.
	const std::string newer = controller->MakeStamp({100, 100}, {107, 107}, false);
	ASSERT_FALSE(older.empty());
	controller->OpenStamps();
	auto *view = TopWindow<LocalBrowserView>();
	ASSERT_NE(view, nullptr);
	// The newest first.
	ASSERT_GE(view->GetTiles().size(), 2u);
	ASSERT_EQ(view->GetTiles()[0]->GetSaveFile()->GetName(), newer);
	ui::SaveButton *tile = view->GetTiles()[1];
	ASSERT_EQ(tile->GetSaveFile()->GetName(), older);
	tile->DoAction();
	ui::WindowManager::Instance().Tick();
	// The old pointer is only compared here, not followed, since choosing a stamp closes the
	// browser.
	EXPECT_NE(TopWindow<LocalBrowserView>(), view);
	ASSERT_NE(Model().GetPlaceSave(), nullptr);
	// Asks for one stamp from the front of the list: it was second in the browser and using it
	// moved it up.
	EXPECT_EQ(Client::Ref().GetStamps(0, 1), std::vector<std::string>{older});
	controller->PlaceSave({400, 200}, false);
	EXPECT_EQ(TypeAt(401, 202), PT_DUST);
	// The stamp list belongs to the shared client, so both stamps are taken out and the list
	// written again for the tests that follow.
	for (const std::string &stamp : {older, newer})
		Client::Ref().DeleteStamp(stamp);
	Client::Ref().WriteStamps();
	RequestBroker::Ref().Shutdown();
}
