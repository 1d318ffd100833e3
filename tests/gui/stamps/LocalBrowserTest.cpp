/*
 * These cases run the stamp browser on real stamp files in a scratch folder and drive it mostly by
 * simulated clicks and keys. Stamps are made before Open, which builds the controller and puts its
 * view on the screen; tests then compare tiles with the names from MakeStamps. Most clicks act at
 * once, but a chosen stamp closes the browser on the next tick, a typed page waits for the fake
 * clock, and deleting runs in a task window that needs frames and real time.
 */
#include "gui/stamps/LocalBrowserController.h"

#include "client/SaveFile.h"
#include "gui/common/ControllerCallback.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/interface/Button.h"
#include "gui/interface/Textbox.h"
#include "gui/save/ScratchFolderTest.h"
#include "gui/stamps/LocalBrowserModel.h"
#include "gui/stamps/LocalBrowserView.h"
#include "gui/widgets/SaveButton.h"
#include "save/GameSave.h"
#include "tasks/TaskWindow.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

namespace
{
constexpr int KeyBackspace = 8;
constexpr int KeyReturn = 13;
constexpr int KeyEnd = 279;
constexpr int KeyEscape = 27;
constexpr int KeyLeftCtrl = 306;

class CountExits : public ControllerCallback
{
public:
	explicit CountExits(int &exits) : exits(exits) {}
	void ControllerExit() override { exits++; }

private:
	// Refers to the fixture's counter, so the count can still be read after the controller has
	// ended.
	int &exits;
};

class LocalBrowserTest : public ScratchFolderTest
{
protected:
	void TearDown() override
	{
		// The browser's view was handed to the window manager, so the controller goes before the
		// base fixture takes down its own parts.
		browser.reset();
		ScratchFolderTest::TearDown();
	}
	// Stamps made in this order; the store lists the newest first.
	std::vector<std::string> MakeStamps(int count)
	{
		std::vector<std::string> made;
		for (int i = 0; i < count; i++) {
			GameSave clip(2, 2);
			made.push_back(Client::Ref().AddStamp(clip));
		}
		// Reversed so that index i is the stamp on tile i counted over all pages: made as a, b, c
		// they come back as c, b, a.
		return {made.rbegin(), made.rend()};
	}
	LocalBrowserView &Open()
	{
		browser = std::make_unique<LocalBrowserController>(new CountExits(exits));
		manager.ShowWindow(browser->GetView());
		return *browser->GetView();
	}
	LocalBrowserView &View() const { return *browser->GetView(); }
	std::vector<std::string> TileNames() const
	{
		std::vector<std::string> names;
		for (ui::SaveButton *tile : View().GetTiles())
			names.push_back(tile->GetSaveFile()->GetName());
		return names;
	}
	std::vector<bool> TileMarks() const
	{
		std::vector<bool> marks;
		for (ui::SaveButton *tile : View().GetTiles())
			marks.push_back(tile->GetSelected());
		return marks;
	}
	// This and PageWidgetsHidden are not opposites: when only some of the three widgets are
	// visible, both return false, so a half-updated view fails either check.
	bool PageWidgetsShown() const
	{
		return View().GetPageLabel()->Visible && View().GetPageBox()->Visible && View().GetPageCountLabel()->Visible;
	}
	bool PageWidgetsHidden() const
	{
		return !View().GetPageLabel()->Visible && !View().GetPageBox()->Visible && !View().GetPageCountLabel()->Visible;
	}
	static void ClickButton(const ui::Button *button)
	{
		// Five pixels in from the corner, so that the click lands inside the button and not on its
		// edge.
		FakeHost::Click(button->Position.X + 5, button->Position.Y + 5);
	}
	// A frame passes, as it does between two clicks of a player.
	void TurnPage(const ui::Button *button)
	{
		ClickButton(button);
		manager.Tick();
	}
	// The selection box in the tile's top right corner.
	static void ToggleMark(const ui::SaveButton *tile)
	{
		// For the first tile, at (2, 52) and 319 wide, this clicks at (309, 64). Clicks elsewhere
		// on a tile choose the stamp instead of marking it.
		FakeHost::Click(tile->Position.X + tile->Size.X - 12, tile->Position.Y + 12);
	}
	// Ticks until the browser is on top again, with the task window's worker done.
	void WaitForTaskWindow()
	{
		// Gives up after 500 rounds, a second or more of real time, so that a stuck worker fails
		// the test instead of hanging it. The sleep lets the worker get on between frames.
		for (int i = 0; i < 500 && manager.GetCurrentWindow() != browser->GetView(); i++) {
			manager.Tick();
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		// A failure here returns from this helper only; the test that called it goes on.
		ASSERT_EQ(manager.GetCurrentWindow(), browser->GetView());
	}

	std::unique_ptr<LocalBrowserController> browser;
	int exits = 0;
};

TEST_F(LocalBrowserTest, WithoutStampsThereIsOneEmptyPageAndNoPagingControls)
{
	Open();
	EXPECT_TRUE(View().GetTiles().empty());
	EXPECT_TRUE(PageWidgetsHidden());
	EXPECT_FALSE(View().GetPreviousButton()->Visible);
	EXPECT_FALSE(View().GetNextButton()->Visible);
	// An empty store still counts as one page, so the page count is never zero here.
	EXPECT_EQ(browser->GetModel()->GetPageCount(), 1);
}

TEST_F(LocalBrowserTest, TwentyOneStampsFillAPageOfFiveByFourAndOneTileOfTheNext)
{
	const std::vector<std::string> stamps = MakeStamps(21);
	Open();
	ASSERT_EQ(View().GetTiles().size(), 20u);
	EXPECT_EQ(TileNames(), std::vector<std::string>(stamps.begin(), stamps.begin() + 20));
	// Columns of 1617 / 5 = 323, rows of (940 - 68) / 4 = 218.
	const ui::SaveButton *last = View().GetTiles()[19];
	// Tile 19 is in column 4 of row 3: 323 * 4 + 2 = 1294 across and 218 * 3 + 52 = 706 down. Its
	// size is the cell less four pixels each way.
	EXPECT_EQ(last->Position, ui::Point(323 * 4 + 2, 218 * 3 + 52));
	EXPECT_EQ(last->Size, ui::Point(319, 214));
	EXPECT_TRUE(PageWidgetsShown());
	EXPECT_EQ(View().GetPageBox()->GetText(), "1");
	EXPECT_EQ(View().GetPageCountLabel()->GetText(), "of 2");
	EXPECT_FALSE(View().GetPreviousButton()->Visible);
	EXPECT_TRUE(View().GetNextButton()->Visible);

	// The page turns within the click itself, so the new tiles can be read without a tick.
	ClickButton(View().GetNextButton());
	EXPECT_EQ(TileNames(), std::vector<std::string>{stamps[20]});
	EXPECT_EQ(View().GetTiles()[0]->Position, ui::Point(2, 52));
	EXPECT_TRUE(View().GetPreviousButton()->Visible);
	EXPECT_FALSE(View().GetNextButton()->Visible);

	// The wheel pages too: up goes back, down goes on.
	manager.InputMouseWheel(400, 400, 1);
	EXPECT_EQ(browser->GetModel()->GetPageNum(), 1);
	manager.InputMouseWheel(400, 400, -1);
	EXPECT_EQ(browser->GetModel()->GetPageNum(), 2);
}

TEST_F(LocalBrowserTest, ATypedPageIsClampedAtOnceAndTakenOnceTheTypingStops)
{
	// 41 stamps fill two pages of 20 and put one on a third, so 3 is the highest page.
	MakeStamps(41);
	Open();
	ui::Textbox *box = View().GetPageBox();
	// The "1" already there goes first.
	FakeHost::Click(box->Position.X + 1, box->Position.Y + 2);
	// The click may leave the cursor anywhere in the box. End moves it behind the 1, so that
	// backspace removes that digit.
	FakeHost::PressKey(KeyEnd);
	FakeHost::PressKey(KeyBackspace);
	for (char c : std::string("999"))
		FakeHost::PressKey(c, char16_t(c));
	// The number is clamped after each key: the first 9 already becomes 3, and each later one
	// makes a number above 3 that is cut back again.
	EXPECT_EQ(box->GetText(), "3");
	// Exactly the delay is not enough; the page changes only when more time than that has passed
	// since the last key.
	host.Advance(LocalBrowserView::PageBoxDelay);
	manager.Tick();
	EXPECT_EQ(browser->GetModel()->GetPageNum(), 1);
	host.Advance(1);
	manager.Tick();
	EXPECT_EQ(browser->GetModel()->GetPageNum(), 3);

	// Replaces the 3 by a 0. There is no page 0, so the browser stays on page 3 even after the
	// delay.
	FakeHost::PressKey(KeyBackspace);
	FakeHost::PressKey('0', u'0');
	host.Advance(LocalBrowserView::PageBoxDelay + 1);
	manager.Tick();
	EXPECT_EQ(browser->GetModel()->GetPageNum(), 3);
}

TEST_F(LocalBrowserTest, ClickingATileChoosesItAndTheBrowserClosesOnItsNextTick)
{
	const std::vector<std::string> stamps = MakeStamps(3);
	Open();
	const ui::SaveButton *second = View().GetTiles()[1];
	// Well inside the tile and away from the selection box in its top right corner, so the click
	// chooses the stamp.
	FakeHost::Click(second->Position.X + 100, second->Position.Y + 100);
	// The click only records the choice. The exit is reported from the next tick, so the callback
	// does not run in the middle of the click.
	EXPECT_EQ(exits, 0);
	manager.Tick();
	EXPECT_EQ(exits, 1);
	EXPECT_TRUE(browser->HasExited());
	EXPECT_NE(manager.GetCurrentWindow(), browser->GetView());
	ASSERT_NE(browser->GetSave(), nullptr);
	EXPECT_EQ(browser->GetSave()->GetName(), stamps[1]);
	EXPECT_NE(browser->GetSave()->GetGameSave(), nullptr);
	EXPECT_TRUE(browser->GetMoveToFront());
}

TEST_F(LocalBrowserTest, EscapeEndsWithoutAChoiceAndCtrlKeepsTheStampInPlace)
{
	MakeStamps(1);
	Open();
	// While Ctrl is held the flag is off, and releasing the key turns it on again, so it follows
	// the key's state at the time of the choice.
	manager.InputKeyPress(KeyLeftCtrl, 0, false, true, false);
	EXPECT_FALSE(browser->GetMoveToFront());
	manager.InputKeyRelease(KeyLeftCtrl, 0, false, false, false);
	EXPECT_TRUE(browser->GetMoveToFront());

	FakeHost::PressKey(KeyEscape);
	// Unlike a chosen stamp, Escape ends the browser at once, without waiting for a tick.
	EXPECT_EQ(exits, 1);
	EXPECT_EQ(browser->GetSave(), nullptr);
	EXPECT_NE(manager.GetCurrentWindow(), browser->GetView());
}

TEST_F(LocalBrowserTest, TheSelectionOutlivesThePageAndDeleteRemovesEverySelectedStamp)
{
	// 23 stamps put 20 on the first page and three on the second, where tile 1 is stamps[21].
	const std::vector<std::string> stamps = MakeStamps(23);
	Open();
	ToggleMark(View().GetTiles()[0]);
	ToggleMark(View().GetTiles()[4]);
	EXPECT_TRUE(View().GetDeleteButton()->Visible);
	EXPECT_TRUE(PageWidgetsHidden());

	TurnPage(View().GetNextButton());
	ToggleMark(View().GetTiles()[1]);
	// The selection is kept by name, in the order of picking, so marks from different pages stay
	// together when the tiles change.
	EXPECT_EQ(browser->GetModel()->GetSelected(), (std::vector<std::string>{stamps[0], stamps[4], stamps[21]}));

	// Back on the first page the tiles show what is selected, and the delete button
	// keeps the place of the page box.
	TurnPage(View().GetPreviousButton());
	std::vector<bool> expected(20, false);
	expected[0] = expected[4] = true;
	EXPECT_EQ(TileMarks(), expected);
	EXPECT_TRUE(View().GetDeleteButton()->Visible);
	EXPECT_TRUE(PageWidgetsHidden());

	// Unmarking one keeps the others.
	ToggleMark(View().GetTiles()[4]);
	EXPECT_EQ(browser->GetModel()->GetSelected(), (std::vector<std::string>{stamps[0], stamps[21]}));

	ClickButton(View().GetDeleteButton());
	auto *question = TopWindow<ConfirmPrompt>();
	ASSERT_NE(question, nullptr);
	EXPECT_TRUE(Shows(question, "Are you sure you want to delete 2 stamps?"));
	// Return confirms the prompt, which starts the deletion in a task window; the checks on files
	// must wait until that has gone.
	FakeHost::PressKey(KeyReturn, '\r');
	ASSERT_NE(TopWindow<TaskWindow>(), nullptr);
	WaitForTaskWindow();

	EXPECT_EQ(Client::Ref().GetStampsCount(), 21);
	EXPECT_FALSE(std::filesystem::exists("stamps/" + stamps[0] + ".stm"));
	EXPECT_FALSE(std::filesystem::exists("stamps/" + stamps[21] + ".stm"));
	// Stamp 4 was marked and unmarked again, so it has to survive. Of the 23 stamps two are
	// deleted and 21 remain.
	EXPECT_TRUE(std::filesystem::exists("stamps/" + stamps[4] + ".stm"));
	EXPECT_TRUE(browser->GetModel()->GetSelected().empty());
	EXPECT_FALSE(View().GetDeleteButton()->Visible);
	EXPECT_TRUE(PageWidgetsShown());
	// The newest stamp is among the deleted ones, so the next one moves up to the first tile.
	EXPECT_EQ(TileNames().front(), stamps[1]);
	// The index on disk says the same as the store.
	Client::Ref().ReadStamps();
	EXPECT_EQ(Client::Ref().GetStampsCount(), 21);
}

TEST_F(LocalBrowserTest, OneSelectedStampIsAskedAboutInTheSingular)
{
	MakeStamps(2);
	Open();
	ToggleMark(View().GetTiles()[1]);
	ClickButton(View().GetDeleteButton());
	EXPECT_TRUE(Shows(TopWindow<ConfirmPrompt>(), "Are you sure you want to delete 1 stamp?"));
	FakeHost::PressKey(KeyEscape);
	EXPECT_EQ(Client::Ref().GetStampsCount(), 2);
}

TEST_F(LocalBrowserTest, ADamagedStampGetsATileAndRescanFindsStampsMissingFromTheIndex)
{
	const std::vector<std::string> stamps = MakeStamps(1);
	// Only the contents are replaced. The name stays in the index, so the stamp is still listed
	// although it cannot be read.
	std::ofstream("stamps/" + stamps[0] + ".stm", std::ios::trunc) << "not a stamp";
	// A stamp the index does not list, and a file that is no stamp at all.
	GameSave clip(2, 2);
	// The temporary vector behind data() lives until the end of the whole statement, so the bytes
	// are still there while the string copies them.
	std::ofstream("stamps/0000000a00.stm", std::ios::binary)
	    << std::string(reinterpret_cast<const char *>(clip.EncodeToVector().data()), clip.EncodeToVector().size());
	std::ofstream("stamps/notes.txt") << "hello";

	Open();
	// Opening lists what the index holds, so neither the added stamp file nor the text file
	// appears yet.
	ASSERT_EQ(View().GetTiles().size(), 1u);
	const SaveFile *damaged = View().GetTiles()[0]->GetSaveFile();
	// A stamp that fails to load has no world but carries an error text, so code using a tile's
	// file must allow for a null world.
	EXPECT_EQ(damaged->GetGameSave(), nullptr);
	EXPECT_FALSE(damaged->GetError().empty());

	ClickButton(View().GetRescanButton());
	auto *question = TopWindow<ConfirmPrompt>();
	ASSERT_NE(question, nullptr);
	EXPECT_TRUE(Shows(question, "Rescan"));
	FakeHost::PressKey(KeyReturn, '\r');
	std::vector<std::string> names = TileNames();
	// Sorted because the order after a rescan is not what is tested. The expected list relies on
	// the made stamp's name sorting after 0000000a00.
	std::sort(names.begin(), names.end());
	EXPECT_EQ(names, (std::vector<std::string>{"0000000a00", stamps[0]}));
}
} // namespace
