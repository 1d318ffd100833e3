/*
 * These cases check the rules of the search model: how it counts pages, when it refuses a request,
 * which requests it sends, and which error it keeps. UpdateSaveList starts a request and returns
 * false while another is running; the reply is taken over in a later frame, which is why Loaded
 * follows each accepted call. The setters for sort and filters only change state and only while no
 * request runs, so a case sets them first and then calls UpdateSaveList to send them.
 */
#include "SearchTest.h"

#include "gui/interface/Button.h"
#include "gui/interface/Label.h"
#include "gui/interface/Spinner.h"

#include <chrono>
#include <limits>
#include <thread>

namespace
{
using SearchModelTest = SearchTest;

// The plain listing offers one page more than the results fill; any other offers at least one.
TEST_F(SearchModelTest, PageCountsFollowTheResultCount)
{
	struct Case
	{
		int results;
		std::string query;
		int pages;
	};
	// A service may claim as many saves as an int holds.
	const int most = std::numeric_limits<int>::max();
	// With a query the count is results / 20 rounded up, at least 1: 21 gives 2 and 95 gives 5.
	// The plain listing adds one page, so 20 gives 2 and 21 gives 3. For the largest int,
	// 2147483647 / 20 rounds up to 107374183; adding 19 before dividing would overflow.
	const Case cases[] = {
	    {0, "", 1},      {0, "abcd", 1}, {20, "", 2},     {20, "abcd", 1},           {21, "", 3},
	    {21, "abcd", 2}, {40, "", 3},    {95, "abcd", 5}, {most, "abcd", 107374183}, {most, "", 107374184}};
	Open();
	ASSERT_TRUE(Loaded());
	for (const Case &test : cases) {
		// The page carries a single save whatever total it claims, as only the claimed count
		// matters. The empty tag list answers the plain listing, which may also ask for tags.
		service.Answer({{"/Browse.json", 200, Page(1, test.results)}, {"/Browse/Tags.json", 200, Tags(0)}});
		ASSERT_TRUE(Model().UpdateSaveList(1, test.query));
		ASSERT_TRUE(Loaded());
		EXPECT_EQ(Model().GetPageCount(), test.pages) << test.results << " results, query '" << test.query << "'";
	}
}

TEST_F(SearchModelTest, ARequestWhileOneRunsIsRefusedAndChangesNothing)
{
	// The delay keeps the first request running through the checks below, up to the wait in
	// Loaded.
	service.Answer({{"/Browse.json", 200, Page(2, 2), false, false, 0.5}});
	Open();
	// An accepted request could clear the selection. The pick is made first so that a refused call
	// can be seen to leave it alone.
	Model().SelectSave(5);
	ASSERT_FALSE(Model().GetSavesLoaded());
	EXPECT_FALSE(Model().UpdateSaveList(3, "abc"));
	EXPECT_EQ(Model().GetPageNum(), 1);
	EXPECT_EQ(Model().GetLastQuery(), "");
	EXPECT_EQ(Model().GetSelected(), std::vector<int>{5});

	// The setters keep their values, but the views hear of it.
	Model().SetSort("new");
	EXPECT_EQ(Model().GetSort(), "best");
	EXPECT_EQ(View().GetSortButton()->GetText(), "By votes");
	ASSERT_TRUE(Loaded());
	EXPECT_EQ(Model().GetSaveList().size(), 2u);
}

TEST_F(SearchModelTest, OnlyTheFrontPageShowsTags)
{
	service.Answer({{"/Browse.json", 200, Page(1, 1)}, {"/Browse/Tags.json", 200, Tags(3)}});
	Open();
	ASSERT_TRUE(Loaded());
	EXPECT_TRUE(Model().GetShowTags());
	// Reads the flag anew at every call. It changes as soon as a request is accepted, so the
	// checks need not wait for the page.
	const auto front = [&] { return Model().GetShowTags(); };
	ASSERT_TRUE(Model().UpdateSaveList(2, ""));
	EXPECT_FALSE(front()) << "page 2";
	ASSERT_TRUE(Loaded());
	ASSERT_TRUE(Model().UpdateSaveList(1, "x"));
	EXPECT_FALSE(front()) << "a query";
	ASSERT_TRUE(Loaded());
	// Set only after the page has loaded, because the setter keeps the old sort while a request
	// runs.
	Model().SetSort("new");
	ASSERT_TRUE(Model().UpdateSaveList(1, ""));
	EXPECT_FALSE(front()) << "by date";
	ASSERT_TRUE(Loaded());
	// Back to the default sort, so that in the last check the filter alone can be what hides the
	// tags.
	Model().SetSort("best");
	LogIn("alice");
	Model().SetShowFavourite(true);
	ASSERT_TRUE(Model().UpdateSaveList(1, ""));
	EXPECT_FALSE(front()) << "a filter";
	ASSERT_TRUE(Loaded());
}

TEST_F(SearchModelTest, TheTagsAreFetchedOnceForTheWholeRun)
{
	service.Answer({{"/Browse.json", 200, Page(1, 1)}, {"/Browse/Tags.json", 200, Tags(24)}});
	Open();
	// Tags and saves arrive by separate requests in either order, so the loaded flag alone does
	// not mean the tags are there.
	ASSERT_TRUE(RunUntil([&] { return Model().GetSavesLoaded() && Model().GetTagList().size() == 24; }));
	EXPECT_EQ(RequestsFor("/Browse/Tags.json?Start=0&Count=24").size(), 1u);
	// This is the plain first page again, the one that shows tags, so a second tag request would
	// be sent here if the list were not kept.
	ASSERT_TRUE(Model().UpdateSaveList(1, ""));
	ASSERT_TRUE(Loaded());
	EXPECT_EQ(RequestsFor("/Browse/Tags.json").size(), 1u);
	EXPECT_EQ(Model().GetTagList().size(), 24u);
}

TEST_F(SearchModelTest, TheFiltersChooseTheCategory)
{
	struct Case
	{
		bool signedIn, own, favourite;
		std::string category;
	};
	// The sort word "votes" always sends an empty query along.
	const Case cases[] = {{false, true, false, "&Search_Query="},
	                      {false, false, true, "&Search_Query=&Category=Favourites"},
	                      {true, true, false, "&Search_Query=&Category=by%3Aalice"},
	                      {true, true, true, "&Search_Query=&Category=by%3Aalice"}};
	service.Answer({{"/Browse.json", 200, Page(1, 1)}});
	Open();
	ASSERT_TRUE(Loaded());
	for (const Case &test : cases) {
		if (test.signedIn)
			LogIn("alice");
		// Signing in may fetch the page again, for the filters.
		ASSERT_TRUE(Loaded());
		Model().SetShowOwn(test.own);
		Model().SetShowFavourite(test.favourite);
		ASSERT_TRUE(Model().UpdateSaveList(1, ""));
		ASSERT_TRUE(Loaded());
		EXPECT_EQ(LastBrowseTarget(), "/Browse.json?Start=0&Count=20" + test.category);
	}
	// Both filters are still set from the last row, so the category stays by:alice. Page 2 starts
	// at save 20, and the sort word follows the query after an encoded space.
	Model().SetSort("new");
	ASSERT_TRUE(Model().UpdateSaveList(2, "abc"));
	ASSERT_TRUE(Loaded());
	EXPECT_EQ(LastBrowseTarget(), "/Browse.json?Start=20&Count=20&Search_Query=abc%20sort%3Adate&Category=by%3Aalice");
}

// What the player reads in the middle of the browser when a page brings no saves.
TEST_F(SearchModelTest, AnEmptyPageSaysWhy)
{
	struct Case
	{
		Reply reply;
		std::string shown;
	};
	// The rows are an empty list, a failure without a reason, a failure with one, an HTTP error
	// and a body that is not JSON. A failure that gives no reason reads like an empty result.
	const Case cases[] = {
	    {{"/Browse.json", 200, R"({"Count": 0, "Saves": []})"}, "No saves found"},
	    {{"/Browse.json", 200, R"({"Status": 0})"}, "No saves found"},
	    {{"/Browse.json", 200, R"({"Status": 0, "Error": "Search is down"})"}, "Search is down"},
	    {{"/Browse.json", 500, "oops"}, "HTTP Error 500: Internal Server Error"},
	    {{"/Browse.json", 200, "<html>not json"}, "Could not read response"},
	};
	for (const Case &test : cases) {
		service.Answer({test.reply});
		// Destroys the previous browser before a new one is built. Assigning over it in Open would
		// construct the new controller while the old one still existed.
		search.reset();
		Open();
		ASSERT_TRUE(Loaded());
		ASSERT_NE(View().GetErrorLabel(), nullptr);
		const std::string text = View().GetErrorLabel()->GetText();
		// The message starts with a two-character colour code, so the text proper begins at index
		// 2. Only its beginning is compared, which leaves room for details after it.
		EXPECT_EQ(text.substr(0, 2), "\bo");
		EXPECT_EQ(text.substr(2, test.shown.size()), test.shown) << text;
		EXPECT_FALSE(View().GetSpinner()->Visible);
	}
}

TEST_F(SearchModelTest, AStalledServiceShowsLoadingUntilThePageComes)
{
	service.Answer({{"/Browse.json", 200, Page(3, 3), false, false, 1.0}});
	Open();
	// Ten frames pass quickly in real time, well before the delayed reply, so the view is caught
	// in its loading state.
	for (int frame = 0; frame < 10; frame++)
		manager.Tick();
	ASSERT_NE(View().GetErrorLabel(), nullptr);
	EXPECT_EQ(View().GetErrorLabel()->GetText(), "Loading...");
	EXPECT_TRUE(View().GetSpinner()->Visible);
	ASSERT_TRUE(Loaded());
	EXPECT_EQ(View().GetErrorLabel(), nullptr);
	EXPECT_EQ(View().GetSaveButtons().size(), 3u);
}

// Another thread's call succeeds after the page request failed, before the page is taken
// over: the page still says why it failed.
TEST_F(SearchModelTest, APageKeepsItsOwnErrorWhenAnotherCallSucceedsMeanwhile)
{
	service.Answer({{"/Browse.json", 503, "busy"}, {"/Browse/Tags.json", 200, Tags(2)}});
	// The controller starts its request on construction, but its view is not shown yet. Without
	// frames the failed reply stays waiting while the other call is made.
	search = std::make_unique<SearchController>(new CountExits(exits));
	// A real pause, not the fake clock: the 503 must have come back before the other thread calls
	// the client, or the order under test would be reversed.
	std::this_thread::sleep_for(std::chrono::milliseconds(500));
	std::thread([] {
		int total = 0;
		Client::Ref().GetTags(0, 1, "", total);
	}).join();
	// The client's own last error is empty by now, so the 503 text checked below can only come
	// from what the page request kept for itself.
	ASSERT_EQ(Client::Ref().GetLastError(), "") << "the other call came last";
	manager.ShowWindow(search->GetView());
	ASSERT_TRUE(Loaded());
	EXPECT_EQ(Model().GetLastError(), "HTTP Error 503: Service Unavailable");
	EXPECT_EQ(View().GetErrorLabel()->GetText(), "\bo" + Model().GetLastError());
}

TEST_F(SearchModelTest, ClosingTheBrowserMidRequestWaitsForItsThreads)
{
	// Both replies are held back, so the controller is destroyed while its page and tag requests
	// may still be running.
	service.Answer(
	    {{"/Browse.json", 200, Page(5, 5), false, false, 0.4}, {"/Browse/Tags.json", 200, Tags(2), false, false, 0.4}});
	Open();
	manager.Tick();
	search.reset();
	EXPECT_EQ(manager.GetCurrentWindow(), nullptr);
}

TEST_F(SearchModelTest, PickingASaveTwiceOrDroppingOneNotPickedSaysNothing)
{
	service.Answer({{"/Browse.json", 200, Page(3, 3)}});
	Open();
	ASSERT_TRUE(Loaded());
	Model().SelectSave(101);
	ASSERT_TRUE(View().GetDeleteButton()->Visible);
	View().GetDeleteButton()->Visible = false; // a notification would show it again
	Model().SelectSave(101);
	Model().DeselectSave(555);
	// The button was hidden by hand and is still hidden, so neither the repeated pick nor the drop
	// of an id never picked reached the view.
	EXPECT_FALSE(View().GetDeleteButton()->Visible);
	EXPECT_EQ(Model().GetSelected(), std::vector<int>{101});
	Model().DeselectSave(101);
	EXPECT_TRUE(Model().GetSelected().empty());
}
} // namespace
