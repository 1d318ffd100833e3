/*
 * These cases check what the search view shows for a given page, user and selection: tile and tag
 * positions, button texts, and which controls are visible or enabled. Replies and sign-in are set
 * up before Open, so the first page is already built for that user. Later changes go through the
 * controller or a button's action, and the widgets are read back after Loaded when a new page was
 * requested.
 */
#include "SearchTest.h"

#include "gui/interface/Button.h"
#include "gui/interface/Textbox.h"
#include "gui/widgets/SaveButton.h"

namespace
{
using SearchViewTest = SearchTest;

TEST_F(SearchViewTest, TheFrontPageShowsFifteenTilesUnderTheTagCloud)
{
	// The service sends 20 saves and 30 tags, more than the front page has room for, so the counts
	// below are the view's own limits.
	service.Answer({{"/Browse.json", 200, Page(20, 300)}, {"/Browse/Tags.json", 200, Tags(30)}});
	Open();
	ASSERT_TRUE(RunUntil([&] { return Model().GetSavesLoaded() && !Model().GetTagList().empty(); }));
	const auto &tiles = View().GetSaveButtons();
	ASSERT_EQ(tiles.size(), 15u);
	// Three rows of five under the cloud: the first row starts 249 pixels down.
	EXPECT_EQ(tiles[0]->Position, (ui::Point{2, 250}));
	// Tiles repeat every 323 pixels across, so the fifth starts at 4 * 323 + 2 = 1294. The last
	// one is two rows further down, at 250 + 2 * 224 = 698.
	EXPECT_EQ(tiles[4]->Position, (ui::Point{4 * 323 + 2, 250}));
	EXPECT_EQ(tiles[14]->Position, (ui::Point{4 * 323 + 2, 250 + 2 * 224}));
	// Two pixels smaller than the spacing both ways, which leaves a gap between neighbours.
	EXPECT_EQ(tiles[0]->Size, (ui::Point{321, 222}));
	EXPECT_NE(FindLabel(&View(), "\boPopular Tags:"), nullptr);

	const auto &tags = View().GetTagButtons();
	ASSERT_EQ(tags.size(), 24u) << "four rows of six";
	EXPECT_EQ(tags[0]->GetText(), "tag0");
	// Tag 23 is in column 23 % 6 = 5 and row 23 / 6 = 3, so it sits at 2 + 1345 = 1347 and 61 +
	// 138 = 199.
	EXPECT_EQ(tags[23]->Position, (ui::Point{2 + 5 * 269, 61 + 3 * 46}));
	// The most used tag is the brightest: 127 + 128.
	EXPECT_EQ(tags[0]->Appearance.TextInactive.Red, 255);
	// Brightness scales with the count relative to the highest: tag1 has 99 against 100, and 99 *
	// 128 / 100 is 126 in whole numbers, giving 253.
	EXPECT_EQ(tags[1]->Appearance.TextInactive.Red, 127 + 99 * 128 / 100);
}

TEST_F(SearchViewTest, OtherPagesShowTwentyTilesAndNoCloud)
{
	service.Answer({{"/Browse.json", 200, Page(20, 300)}, {"/Browse/Tags.json", 200, Tags(30)}});
	Open();
	ASSERT_TRUE(Loaded());
	search->NextPage();
	ASSERT_TRUE(Loaded());
	ASSERT_EQ(View().GetSaveButtons().size(), 20u);
	EXPECT_EQ(View().GetSaveButtons()[0]->Position, (ui::Point{2, 29}));
	// Without the cloud four rows fit, each 223 pixels high. Tile 19 is in column 4 of row 3, so
	// its top is at 29 + 669 = 698.
	EXPECT_EQ(View().GetSaveButtons()[19]->Position, (ui::Point{4 * 323 + 2, 29 + 3 * 223}));
	EXPECT_TRUE(View().GetTagButtons().empty());
	EXPECT_EQ(FindLabel(&View(), "\boPopular Tags:"), nullptr);
}

TEST_F(SearchViewTest, ThePublishButtonFollowsMostOfTheSelection)
{
	LogIn("alice");
	service.Answer({{"/Browse.json", 200, Page(4, 4)}});
	Open();
	ASSERT_TRUE(Loaded());
	// Saves 100 and 102 are published, 101 and 103 are not.
	for (int id : {100, 101, 102})
		search->Selected(id, true);
	// Two of the three picked saves are published, so the button offers to unpublish. Dropping 102
	// leaves one of each, and a tie reads Publish.
	EXPECT_EQ(View().GetUnpublishButton()->GetText(), "Unpublish");
	EXPECT_TRUE(View().GetClearSelectionButton()->Visible);
	// The page box gives way to the selection buttons and comes back once the selection is
	// cleared.
	EXPECT_FALSE(View().GetPageBox()->Visible);
	search->Selected(102, false);
	EXPECT_EQ(View().GetUnpublishButton()->GetText(), "Publish");
	search->ClearSelection();
	EXPECT_FALSE(View().GetDeleteButton()->Visible);
	EXPECT_TRUE(View().GetPageBox()->Visible);
}

TEST_F(SearchViewTest, VoteCountsShowOnlyToTheAuthorAndToStaff)
{
	struct Case
	{
		std::string name;
		User::Elevation elevation;
		bool shown;
	};
	// The saves built by Page belong to bob, so he sees the votes as their author, mod sees them
	// by rank, and alice does not. All three may still pick saves, since they are signed in.
	for (const Case &test : {Case{"alice", User::ElevationNone, false}, Case{"bob", User::ElevationNone, true},
	                         Case{"mod", User::ElevationModerator, true}}) {
		LogIn(test.name, test.elevation);
		service.Answer({{"/Browse.json", 200, Page(1, 1)}});
		search.reset();
		Open();
		ASSERT_TRUE(Loaded());
		ASSERT_EQ(View().GetSaveButtons().size(), 1u);
		EXPECT_EQ(View().GetSaveButtons()[0]->GetShowVotes(), test.shown) << test.name;
		EXPECT_TRUE(View().GetSaveButtons()[0]->GetSelectable()) << test.name;
	}
}

TEST_F(SearchViewTest, TheFavouritesFilterDisablesSortAndOwnAndUnfavours)
{
	LogIn("alice");
	service.Answer({{"/Browse.json", 200, Page(2, 2)}});
	Open();
	ASSERT_TRUE(Loaded());
	View().GetFavouriteFilterButton()->SetToggleState(true);
	View().GetFavouriteFilterButton()->DoAction();
	ASSERT_TRUE(Loaded());
	EXPECT_TRUE(Model().GetShowFavourite());
	// The view blocks combining favourites with a sort or with the own filter, and deleting is
	// switched off as well, since the listed saves may belong to others.
	EXPECT_FALSE(View().GetSortButton()->Enabled);
	EXPECT_FALSE(View().GetOwnButton()->Enabled);
	EXPECT_EQ(View().GetFavouriteButton()->GetText(), "Unfavourite");
	EXPECT_FALSE(View().GetDeleteButton()->Enabled);
}

TEST_F(SearchViewTest, NobodySignedInCannotPickSaves)
{
	service.Answer({{"/Browse.json", 200, Page(2, 2)}});
	Open();
	ASSERT_TRUE(Loaded());
	EXPECT_FALSE(View().GetSaveButtons()[0]->GetSelectable());
	EXPECT_FALSE(View().GetOwnButton()->Enabled);
	// Goes straight to the controller, past the tile that cannot be picked, to show that the
	// controller refuses the pick too.
	search->Selected(100, true);
	EXPECT_TRUE(Model().GetSelected().empty());
}

TEST_F(SearchViewTest, TagsAuthorsAndHistorySearchAtOnce)
{
	service.Answer({{"/Browse.json", 200, Page(1, 1)}, {"/Browse/Tags.json", 200, Tags(2)}});
	Open();
	ASSERT_TRUE(RunUntil([&] { return Model().GetSavesLoaded() && View().GetTagButtons().size() == 2; }));
	View().GetTagButtons()[1]->DoAction();
	EXPECT_EQ(Model().GetLastQuery(), "tag1");
	// Each page must arrive before the next action, because a search started during a request is
	// put off and the query would not change at once.
	ASSERT_TRUE(Loaded());
	View().GetSaveButtons()[0]->DoAltAction2();
	EXPECT_EQ(Model().GetLastQuery(), "user:bob");
	ASSERT_TRUE(Loaded());
	View().GetSaveButtons()[0]->DoAltAction();
	EXPECT_EQ(Model().GetLastQuery(), "history:100");
	EXPECT_EQ(View().GetSearchBox()->GetText(), "history:100");
}
} // namespace
