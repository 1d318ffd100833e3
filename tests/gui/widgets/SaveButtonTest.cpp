/*
 * Tests the tile that shows one save, online or local. Layout, texts and menu contents are read
 * from tiles built alone, while clicks, thumbnails and drawing use a tile added to a window at
 * (100, 100). Its action object appends a word for each callback to the fixture's log, so a test
 * can compare what happened and in what order. Drawing tests lend the manager a canvas of their
 * own and take it back before that canvas goes out of scope.
 */
#include "gui/widgets/SaveButton.h"

#include "WidgetTest.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "gui/interface/ContextMenu.h"
#include <span>

namespace
{
// The words fit an online tile. A local tile uses the same callbacks for other purposes, so
// "author" there comes from its bottom line.
class Log : public ui::SaveButtonAction
{
public:
	explicit Log(std::vector<std::string> &log) : log(log) {}
	void Clicked(ui::SaveButton *) override { log.push_back("open"); }
	void AltClicked(ui::SaveButton *) override { log.push_back("history"); }
	void AltClicked2(ui::SaveButton *) override { log.push_back("author"); }
	void SelectionChanged(ui::SaveButton *button) override
	{
		log.push_back(button->GetSelected() ? "selected" : "deselected");
	}
	std::vector<std::string> &log;
};

std::unique_ptr<SaveInfo> Online(int id, int up, int down, std::string name = "Tower")
{
	return std::make_unique<SaveInfo>(id, 0, 0, up, down, "ann", std::move(name));
}

// Tiles stand at (100, 100) on a window that covers the screen.
constexpr int left = 100, top = 100;

class SaveButtonTest : public BrokerWidgetTest
{
protected:
	ui::SaveButton *Add(ui::SaveButton *button)
	{
		button->SetActionCallback(new Log(log));
		window->AddComponent(button);
		return button;
	}
	ui::SaveButton *AddOnline(std::unique_ptr<SaveInfo> save, ui::Point size = {192, 120})
	{
		return Add(new ui::SaveButton({left, top}, size, std::move(save)));
	}
	ui::SaveButton *AddLocal(std::unique_ptr<SaveFile> file, ui::Point size = {192, 120})
	{
		return Add(new ui::SaveButton({left, top}, size, std::move(file)));
	}
	// A press at one point of the tile and a release at another, in tile coordinates.
	void PressAndRelease(ui::Point from, ui::Point to, unsigned button = 1)
	{
		manager.InputMouseMove(left + from.X, top + from.Y);
		manager.InputMouseDown(left + from.X, top + from.Y, button);
		// The mouse is moved to the second point before the release, so the manager sees the same
		// sequence a real drag would give.
		manager.InputMouseMove(left + to.X, top + to.Y);
		manager.InputMouseUp(left + to.X, top + to.Y, button);
	}

	std::vector<std::string> log;
};

// The height starts at 25 less than the tile's: 120 gives 95 and 80 gives 55. Widths stop at 8
// less than the tile's, and fractions are cut off, so 168.9 becomes 168 and 51.75 becomes 51.
TEST_F(SaveButtonTest, TheThumbnailIsSixteenByNineAndNeverWiderThanTheTileAllows)
{
	struct Case
	{
		ui::Point size;
		int width, height;
	};
	// 95 × 16/9 is 168.9; 55 × 16/9 is 97.8, too wide for a tile of 100, so 92 wide
	// and 92 × 9/16 = 51.75 high.
	for (const Case &test : {Case{{192, 120}, 168, 95}, Case{{100, 80}, 92, 51}}) {
		ui::SaveButton tile({0, 0}, test.size, Online(1, 0, 0));
		EXPECT_EQ(tile.ThumbnailWidth(), test.width) << test.size.X;
		EXPECT_EQ(tile.ThumbnailHeight(), test.height) << test.size.X;
	}
}

TEST_F(SaveButtonTest, TheVoteBarsGrowTallerForFewVotes)
{
	struct Case
	{
		int up, down, upBar, downBar;
	};
	// The longer bar is 32 for ten votes as for a hundred, while four reach 7 and one reaches 3. A
	// side without votes gives -1 when the other side has some, and 0 when neither has.
	const Case cases[] = {{0, 0, 0, 0}, {10, 0, 32, -1}, {4, 2, 7, 3}, {1, 0, 3, -1}, {100, 50, 32, 15}};
	for (const Case &test : cases) {
		ui::SaveButton tile({0, 0}, {192, 120}, Online(1, test.up, test.down));
		EXPECT_EQ(tile.GetVotesUpBar(), test.upBar) << test.up << "/" << test.down;
		EXPECT_EQ(tile.GetVotesDownBar(), test.downBar) << test.up << "/" << test.down;
	}
}

TEST_F(SaveButtonTest, TheVoteCountIsWrittenInSmallDigitsInsideABubble)
{
	// The count is up minus down: 3 - 15 = -12, three characters, which take two middle pieces in
	// the bubble. The single character of 4 - 4 = 0 takes none, and the border follows the same
	// pattern.
	ui::SaveButton negative({0, 0}, {192, 120}, Online(1, 3, 15));
	EXPECT_EQ(negative.GetVoteText(), "-\xB0\xB1");
	EXPECT_EQ(negative.GetVoteBubble(), "\xBB\xBC\xBC\xB9\xBA");
	EXPECT_EQ(negative.GetVoteBubbleBorder(), "\xAD\xAE\xAE\xAB\xAC");
	ui::SaveButton even({0, 0}, {192, 120}, Online(1, 4, 4));
	EXPECT_EQ(even.GetVoteText(), "\xAF");
	EXPECT_EQ(even.GetVoteBubble(), "\xBB\xB9\xBA");
	EXPECT_EQ(even.GetVoteBubbleBorder(), "\xAD\xAB\xAC");
}

TEST_F(SaveButtonTest, ANameTooWideIsCutShortOfTheEdge)
{
	const std::string name = "A very long name for a tower of glass";
	const int width = Canvas::MeasureTextWidth(name);
	// A name exactly as wide as the tile still fits; one pixel less, below, and it is cut.
	ui::SaveButton fits({0, 0}, {width, 120}, Online(1, 0, 0, name));
	EXPECT_EQ(fits.GetDisplayName(), name);

	ui::SaveButton cut({0, 0}, {width - 1, 120}, Online(1, 0, 0, name));
	const std::string &shown = cut.GetDisplayName();
	ASSERT_GT(shown.size(), 3u);
	EXPECT_EQ(shown.substr(shown.size() - 3), "...");
	const std::string kept = shown.substr(0, shown.size() - 3);
	EXPECT_EQ(name.compare(0, kept.size(), kept), 0);
	// The kept part must leave 22 pixels free, and one more character would break that limit, so
	// the two checks together prove it is the longest beginning that fits.
	EXPECT_LE(Canvas::MeasureTextWidth(kept), width - 1 - 22);
	EXPECT_GT(Canvas::MeasureTextWidth(name.substr(0, kept.size() + 1)), width - 1 - 22);
}

TEST_F(SaveButtonTest, WhereTheReleaseFallsDecidesWhatAClickDoes)
{
	ui::SaveButton *tile = AddOnline(Online(5, 1, 1));
	// Without this the history mark does not react and the third click below would open the save.
	tile->SetShowVotes(true);
	manager.InputMouseMove(left + 50, top + 50);
	manager.InputMouseUp(left + 50, top + 50, 1);
	EXPECT_TRUE(log.empty()) << "a release without a press";

	// The presses all start at the same point and only the release differs: inside the thumbnail,
	// on the bottom line, on the history mark. The fourth uses the right button and must add
	// nothing, hence three words for four clicks.
	PressAndRelease({50, 50}, {60, 40});
	PressAndRelease({50, 50}, {50, 115});
	PressAndRelease({50, 50}, {4, 95});
	PressAndRelease({50, 50}, {50, 50}, 3);
	EXPECT_EQ(log, (std::vector<std::string>{"open", "author", "history"}));
}

// The same release point gave "history" on a tile with votes shown; here the click counts as a
// plain one.
TEST_F(SaveButtonTest, TheHistoryMarkWorksOnlyWhereVotesAreShown)
{
	AddOnline(Online(5, 1, 1));
	PressAndRelease({50, 50}, {4, 95});
	EXPECT_EQ(log, std::vector<std::string>{"open"});
}

TEST_F(SaveButtonTest, ALocalTileOpensFromItsMiddleAndAsksForDeletionFromItsBottomLine)
{
	AddLocal(std::make_unique<SaveFile>("Saves/test.czv"));
	PressAndRelease({50, 50}, {50, 60});
	PressAndRelease({50, 50}, {50, 115});
	// The bottom line of a local tile arrives through AltClicked2, which the log writes as
	// "author".
	EXPECT_EQ(log, (std::vector<std::string>{"open", "author"}));
}

TEST_F(SaveButtonTest, ASelectableTileTogglesByItsBoxOrByAnotherButton)
{
	ui::SaveButton *tile = AddOnline(Online(5, 1, 1));
	tile->SetSelectable(true);
	tile->AddContextMenu(0);
	// The box is in the top right corner; the click lands 12 pixels in from the right and the top
	// edge.
	FakeHost::Click(left + 192 - 12, top + 12);
	EXPECT_TRUE(tile->GetSelected());
	EXPECT_EQ(tile->PopupMenu->GetItems()[1].Text, "Deselect");
	PressAndRelease({50, 50}, {50, 50}, 2);
	EXPECT_FALSE(tile->GetSelected());
	EXPECT_EQ(tile->PopupMenu->GetItems()[1].Text, "Select");
	// This takes an item's ID, whereas the index into GetItems() is a position. For an online tile
	// both are 1 for the select entry, but a local menu has no ID 1.
	tile->OnContextMenuItemSelected(1);
	EXPECT_EQ(log, (std::vector<std::string>{"selected", "deselected", "selected"}));
}

TEST_F(SaveButtonTest, ATileThatIsNotSelectableStillFlipsFromItsMenuButTellsNobody)
{
	ui::SaveButton *tile = AddOnline(Online(5, 1, 1));
	tile->AddContextMenu(0);
	// The state and the menu text change, but no "selected" reaches the log, as the final check
	// shows.
	tile->OnContextMenuItemSelected(1);
	EXPECT_TRUE(tile->GetSelected());
	EXPECT_EQ(tile->PopupMenu->GetItems()[1].Text, "Deselect");
	tile->OnContextMenuItemSelected(0);
	tile->OnContextMenuItemSelected(2);
	tile->OnContextMenuItemSelected(3);
	// No item has this ID, so it must be ignored.
	tile->OnContextMenuItemSelected(9);
	EXPECT_EQ(log, (std::vector<std::string>{"open", "history", "author"}));
}

TEST_F(SaveButtonTest, OnlineAndLocalTilesHaveMenusOfTheirOwn)
{
	auto texts = [](const ui::SaveButton &tile) {
		std::vector<std::pair<int, std::string>> items;
		for (const ui::ContextMenuItem &item : tile.PopupMenu->GetItems())
			items.emplace_back(item.ID, item.Text);
		return items;
	};
	ui::SaveButton online({0, 0}, {192, 120}, Online(1, 0, 0));
	online.AddContextMenu(0);
	EXPECT_EQ(texts(online), (std::vector<std::pair<int, std::string>>{
	                             {0, "Open"}, {1, "Select"}, {2, "View History"}, {3, "More by this user"}}));
	ui::SaveButton local({0, 0}, {192, 120}, std::make_unique<SaveFile>("a.czv"));
	// Rename and Delete keep the IDs 2 and 3 that an online menu gives to history and author,
	// which is why 1 is skipped.
	local.AddContextMenu(1);
	EXPECT_EQ(texts(local), (std::vector<std::pair<int, std::string>>{{0, "Open"}, {2, "Rename"}, {3, "Delete"}}));
	ui::SaveButton other({0, 0}, {192, 120}, Online(1, 0, 0));
	// With 2 no menu is created and the pointer stays null.
	other.AddContextMenu(2);
	EXPECT_EQ(other.PopupMenu, nullptr);
}

TEST_F(SaveButtonTest, ATileAsksForItsThumbnailOnItsFirstTickUnlessItHasNothingToShow)
{
	ui::SaveButton *online = AddOnline(Online(1234, 0, 0));
	// A save with ID 0 has no picture on the service to ask for.
	ui::SaveButton *unsaved = AddOnline(Online(0, 0, 0));
	ui::SaveButton *broken = AddLocal(std::make_unique<SaveFile>("broken.czv"));
	EXPECT_FALSE(Asked(online));
	manager.Tick();
	EXPECT_TRUE(Asked(online));
	EXPECT_FALSE(Asked(unsaved));
	EXPECT_FALSE(Asked(broken));

	// Read before the tile is deleted; afterwards the pointer serves only as a value to compare.
	const int id = online->ListenerID;
	window->RemoveComponent(online);
	delete online;
	EXPECT_FALSE(RequestBroker::Ref().IsListenerAttached(id, online));
}

TEST_F(SaveButtonTest, TheThumbnailFillsTheFrameLeftOfTheVoteBar)
{
	Canvas canvas;
	manager.DrawingCanvas = &canvas;
	std::unique_ptr<SaveInfo> save = Online(5, 10, 0);
	save->SetPublished(true); // no private mark over the frame's corner
	ui::SaveButton *tile = AddOnline(std::move(save));
	// Exactly the thumbnail's size for this tile, so its pixels need no scaling and can be
	// compared one to one.
	auto picture = std::make_unique<PixelImage>(168, 95);
	for (Pixel &pixel : std::span(picture->Pixels(), 168 * 95))
		pixel = PixelRGB(1, 2, 3);
	// An empty result comes first, to show that it leaves the tile without a thumbnail.
	tile->OnResponseReady(RequestResult(), 0);
	EXPECT_EQ(tile->GetThumbnail(), nullptr);
	tile->OnResponseReady(RequestResult::Of(std::move(picture)), 0);
	ASSERT_NE(tile->GetThumbnail(), nullptr);
	manager.Draw();

	// The frame's box: x = 100 + (192 - 168) / 2 - 3 = 109, y = 100 + (120 - 21 - 95) / 2 = 102.
	auto at = [&](int x, int y) { return canvas.target[x + WINDOWW * y]; };
	EXPECT_EQ(at(109, 102), PixelRGB(180, 180, 180)) << "the frame's corner";
	EXPECT_EQ(at(110, 103), PixelRGB(1, 2, 3)) << "the picture inside it";
	// The bar: 5 wide from x = 100 + 168 + 12 - 3 = 277; its middle at y = 100 + 50 = 150.
	// Ten up votes fill 32 pixels above the middle in green.
	EXPECT_EQ(at(279, 149), PixelRGB(57, 187, 57));
	EXPECT_EQ(at(279, 150 - 32), PixelRGB(57, 187, 57));
	// Column 277 is the bar's edge, which the fill leaves alone, so the ground shows: green above
	// the middle and red below it.
	EXPECT_EQ(at(277, 149), PixelRGB(0, 107, 10));
	EXPECT_EQ(at(277, 151), PixelRGB(107, 10, 0));
	// The fill covers rows 118 to 149, which makes 32; row 117 is the first without it.
	EXPECT_NE(at(279, 150 - 33), PixelRGB(57, 187, 57));
	manager.DrawingCanvas = nullptr;
}

TEST_F(SaveButtonTest, TheHistoryMarkShowsOnlyWhileTheMouseIsOverIt)
{
	struct Case
	{
		ui::Point size;
		int markTop; // in the tile: thumbnail height + (H - thumbnail height) / 2 - 15
	};
	// 120 high: a thumbnail of 95 gives 95 + 12 - 15. 321 x 222: 197 x 16/9 is too wide
	// for the tile, so the thumbnail is 313 x 176 and the mark sits at 176 + 23 - 15.
	for (const Case &test : {Case{{321, 222}, 184}, Case{{192, 120}, 92}}) {
		log.clear();
		Canvas canvas;
		manager.DrawingCanvas = &canvas;
		ui::SaveButton *tile = AddOnline(Online(5, 1, 1), test.size);
		tile->SetShowVotes(true);
		// A 7 x 8 white ground one pixel in from the mark's corner, its glyph over it. The
		// ground's first column is left out: the frame of a narrowed thumbnail runs there.
		auto markDrawn = [&] {
			// Six columns by eight rows are looked at and all 48 pixels must be lit, so other
			// drawing that touches only part of the area does not pass for the mark.
			int lit = 0;
			for (int y = top + test.markTop + 1; y < top + test.markTop + 9; y++)
				for (int x = left + 2; x < left + 8; x++)
					lit += canvas.target[x + WINDOWW * y] != 0;
			return lit == 6 * 8;
		};
		// In the tile's middle, on the mark, and just below it.
		for (auto [x, y, shows] :
		     {std::tuple{50, 50, false}, {4, test.markTop + 4, true}, {4, test.markTop + 11, false}}) {
			FakeHost::MoveMouse(left + x, top + y);
			// The same canvas serves all three points, so the last one also proves that a new
			// frame paints over the mark of the frame before.
			manager.Draw();
			EXPECT_EQ(markDrawn(), shows) << test.size.X << " x " << test.size.Y << " at " << x << "," << y;
		}
		PressAndRelease({50, 50}, {4, test.markTop + 4});
		EXPECT_EQ(log, std::vector<std::string>{"history"}) << test.size.X;
		// Taken back before the window is rebuilt, and before this turn's canvas goes out of
		// scope.
		manager.DrawingCanvas = nullptr;
		// The next tile on a window of its own.
		ScreenWindowTest::TearDown();
		// The qualified names run the versions of ScreenWindowTest itself, whatever the classes
		// between override.
		ScreenWindowTest::SetUp();
	}
}

TEST_F(SaveButtonTest, ALocalSaveThatDidNotLoadSaysSo)
{
	Canvas canvas;
	manager.DrawingCanvas = &canvas;
	AddLocal(std::make_unique<SaveFile>("broken.czv"));
	manager.Draw();
	const char *text = "Error loading save";
	// The text is centred across the tile, and its top row is 100 + (120 - 28) / 2 = 146.
	const int x = left + (192 - Canvas::MeasureTextWidth(text)) / 2, y = top + (120 - 28) / 2;
	// One pixel in the text's grey anywhere in its box is enough, so the check does not depend on
	// the shape of the letters.
	bool drawn = false;
	for (int row = y; row < y + 10; row++)
		for (int column = x; column < x + Canvas::MeasureTextWidth(text); column++)
			drawn = drawn || canvas.target[column + WINDOWW * row] == PixelRGB(180, 180, 180);
	EXPECT_TRUE(drawn);
	manager.DrawingCanvas = nullptr;
}
} // namespace
