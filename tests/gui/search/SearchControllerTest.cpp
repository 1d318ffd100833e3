/*
 * These cases drive a SearchController against canned service replies and check what reaches the
 * model, the widgets and the service. A case first gives its replies to service.Answer, then calls
 * Open, which starts the first page request, and waits with Loaded before it acts. Actions go
 * through the controller, a widget's action or a simulated key, and results that arrive later need
 * frames from manager.Tick or RunUntil. Typing delays run on the host's fake clock, so they pass
 * only when a case advances it.
 */
#include "SearchTest.h"

#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Button.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"
#include "gui/preview/PreviewController.h"
#include "gui/preview/PreviewView.h"
#include "gui/widgets/SaveButton.h"
#include "save/GameSave.h"
#include "tasks/TaskWindow.h"

namespace
{
constexpr int KeyEscape = 27;
constexpr int KeyLeftCtrl = 306;

class SearchControllerTest : public SearchTest
{
protected:
	// Encodes an empty world as a reply body. The string is built from an iterator range, so zero
	// bytes inside the encoded data do not cut it short.
	static std::string WorldBytes()
	{
		GameSave world(10, 8);
		const std::vector<unsigned char> bytes = world.EncodeToVector();
		return std::string(bytes.begin(), bytes.end());
	}

	// A page of three saves, and the record and world of save 100 for its preview.
	std::vector<Reply> PageAndPreview(double worldDelay = 0)
	{
		// Page(3, 3) yields the ids 100 to 102, so the record below belongs to the first tile. Its
		// Version 2 matches the path /100_2.czv, and both world paths carry the same delay, so a
		// slow world is slow whichever of them is asked for.
		return {{"/Browse.json", 200, Page(3, 3)},
		        {"/Browse/View.json", 200,
		         R"({"ID": 100, "Username": "bob", "Name": "Save 0", "Version": 2, "ScoreUp": 1, "ScoreDown": 0})"},
		        {"/Browse/Comments.json", 200, "[]"},
		        {"/100_2.czv", 200, WorldBytes(), false, false, worldDelay},
		        {"/100.czv", 200, WorldBytes(), false, false, worldDelay}};
	}

	// Every text typed goes through the focused search box.
	void Type(const std::string &text)
	{
		// One key press per character, with the character as both key code and text, which suits
		// the plain ASCII used here.
		for (char character : text)
			FakeHost::PressKey(character, char16_t(character));
	}

	bool PromptSays(const std::string &text) const { return FindLabel(Top<ConfirmPrompt>(), text) != nullptr; }
};

// The search waits for a pause counted from the last key, and the text must have at least four
// characters by then. Shorter text stays in the box without becoming a query.
TEST_F(SearchControllerTest, TypingSearchesOnlyAfterAPauseAndOnlyFromFourCharacters)
{
	service.Answer({{"/Browse.json", 200, Page(1, 1)}});
	Open();
	ASSERT_TRUE(Loaded());
	Type("abc");
	WaitOutTheDelay();
	EXPECT_EQ(Model().GetLastQuery(), "") << "three characters start nothing";
	Type("d");
	host.Advance(300);
	manager.Tick();
	EXPECT_EQ(Model().GetLastQuery(), "") << "still typing";
	// The second key restarts the wait: after the next advance 800 ms have passed since the d but
	// only 500 since the e, so nothing may start yet.
	Type("e");
	host.Advance(500);
	manager.Tick();
	EXPECT_EQ(Model().GetLastQuery(), "") << "each key pushes the search back";
	WaitOutTheDelay();
	EXPECT_EQ(Model().GetLastQuery(), "abcde");
	ASSERT_TRUE(Loaded());
	// One request comes from opening the browser and one from abcde. A search for abc or abcd on
	// the way would make it three or more.
	EXPECT_EQ(RequestsFor("/Browse.json").size(), 2u);
}

TEST_F(SearchControllerTest, ReturnSearchesAtOnceWhateverTheLength)
{
	service.Answer({{"/Browse.json", 200, Page(1, 1)}});
	Open();
	ASSERT_TRUE(Loaded());
	Type("ab");
	FakeHost::PressKey('\r', u'\r');
	// Neither the clock nor a frame has moved since Return, and two characters are below the
	// minimum for typed searches. The query is recorded when the request starts, so there is no
	// need to wait for the reply.
	EXPECT_EQ(Model().GetLastQuery(), "ab");
}

TEST_F(SearchControllerTest, ASearchTypedDuringARequestRunsOnceThatRequestIsTakenOver)
{
	service.Answer({{"/Browse.json", 200, Page(1, 1), false, false, 0.4}});
	Open();
	// Without the second argument the search waits out the typing delay, while passing true starts
	// it at once.
	search->DoSearch("abcd");
	WaitOutTheDelay();
	EXPECT_EQ(Model().GetLastQuery(), "") << "refused while the first page is on its way";
	// Nothing more is typed here. The refused search stays pending, and the frames run by RunUntil
	// start it once the first page has been taken over.
	ASSERT_TRUE(RunUntil([&] { return Model().GetLastQuery() == "abcd"; }));
	ASSERT_TRUE(Loaded());
}

TEST_F(SearchControllerTest, PagingStaysWithinThePages)
{
	service.Answer({{"/Browse.json", 200, Page(20, 95)}});
	Open();
	ASSERT_TRUE(Loaded());
	// A query makes the page count exact: 95 saves at 20 a page give 5 pages. The plain listing
	// would offer a sixth, and SetPage(6) below would then be a valid move.
	search->DoSearch("abcd", true);
	ASSERT_TRUE(Loaded());
	EXPECT_EQ(View().GetPageCountLabel()->GetText(), "of 5");
	EXPECT_EQ(View().GetPageBox()->GetText(), "1");
	EXPECT_FALSE(View().GetPreviousButton()->Visible);
	EXPECT_TRUE(View().GetNextButton()->Visible);

	const size_t before = RequestsFor("/Browse.json").size();
	// From page 1 these ask for page 0 twice, for the page already shown, and for one past the
	// last. None of them may start a request.
	search->PrevPage();
	search->SetPage(0);
	search->SetPage(1);
	search->SetPage(6);
	EXPECT_EQ(RequestsFor("/Browse.json").size(), before) << "nothing outside the pages";

	search->SetPage(5);
	ASSERT_TRUE(Loaded());
	// Page 5 skips the four pages before it, so Start is (5 - 1) * 20 = 80.
	EXPECT_EQ(LastBrowseTarget(), "/Browse.json?Start=80&Count=20&Search_Query=abcd");
	EXPECT_FALSE(View().GetNextButton()->Visible);
	EXPECT_TRUE(View().GetPreviousButton()->Visible);
	search->NextPage();
	// A started request would clear the loaded flag at once, so a flag still set shows that
	// NextPage did nothing.
	EXPECT_TRUE(Model().GetSavesLoaded()) << "no page after the last";

	// Wheel up goes one page back, from 5 to 4.
	manager.InputMouseWheel(400, 400, 1);
	ASSERT_TRUE(Loaded());
	EXPECT_EQ(Model().GetPageNum(), 4);
}

// Two steps are kept apart: the number in the box is corrected as soon as the key is typed, while
// the page itself changes only after the typing has paused.
TEST_F(SearchControllerTest, APageTypedOutOfRangeIsCorrectedAndAppliedLater)
{
	service.Answer({{"/Browse.json", 200, Page(20, 95)}});
	Open();
	ASSERT_TRUE(Loaded());
	search->DoSearch("abcd", true);
	ASSERT_TRUE(Loaded());
	View().FocusComponent(View().GetPageBox());
	// Empties the box first, so that the 9 is the whole number and is not added to the 1 already
	// there.
	View().GetPageBox()->SetText("");
	Type("9");
	EXPECT_EQ(View().GetPageBox()->GetText(), "5");
	manager.Tick();
	EXPECT_EQ(Model().GetPageNum(), 1) << "not before 600 ms";
	host.Advance(601);
	manager.Tick();
	ASSERT_TRUE(Loaded());
	EXPECT_EQ(Model().GetPageNum(), 5);
}

// Numbers past the int range must not wrap round to a page inside it.
TEST_F(SearchControllerTest, AHugePageNumberMeansTheLastPage)
{
	// The 95 saves of the abcd search give five pages, so any number above 5 has to end as 5.
	service.Answer({{"/Browse.json", 200, Page(20, 95)}});
	Open();
	ASSERT_TRUE(Loaded());
	search->DoSearch("abcd", true);
	ASSERT_TRUE(Loaded());
	// 4294967298 is 2^32 + 2 and would become page 2 if cut to 32 bits. The longer number does not
	// fit in 64 bits either.
	for (const std::string typed : {"4294967298", "99999999999999999999999"}) {
		// Goes back to page 1 between rounds, otherwise the second number would find page 5
		// already shown and its check would prove nothing. In the first round page 1 is current,
		// so the call is ignored and Loaded returns at once.
		search->SetPage(1);
		ASSERT_TRUE(Loaded());
		View().FocusComponent(View().GetPageBox());
		// Set without the box's action; the last key typed makes the whole number be read.
		View().GetPageBox()->SetText(typed.substr(0, typed.size() - 1));
		Type(typed.substr(typed.size() - 1));
		EXPECT_EQ(View().GetPageBox()->GetText(), "5") << typed;
		host.Advance(601);
		manager.Tick();
		ASSERT_TRUE(Loaded());
		EXPECT_EQ(Model().GetPageNum(), 5) << typed;
	}
}

TEST_F(SearchControllerTest, TheSortSwitchesOnlyOnceThePageHasLoaded)
{
	service.Answer({{"/Browse.json", 200, Page(2, 2), false, false, 0.3}});
	Open();
	View().GetSortButton()->Enabled = true;
	// The first page is still on its way, and the model's setters keep their values while a
	// request runs, so the sort stays at best.
	search->ChangeSort();
	EXPECT_EQ(Model().GetSort(), "best");
	ASSERT_TRUE(Loaded());
	View().GetSortButton()->DoAction();
	EXPECT_EQ(Model().GetSort(), "new");
	EXPECT_EQ(View().GetSortButton()->GetText(), "By date");
	EXPECT_TRUE(View().GetSortButton()->GetToggleState());
	ASSERT_TRUE(Loaded());
	// The sort by date travels as a word in the query, sort:date, with the colon encoded as %3A.
	// The changed sort also starts again from the first save.
	EXPECT_EQ(LastBrowseTarget(), "/Browse.json?Start=0&Count=20&Search_Query=sort%3Adate");
}

TEST_F(SearchControllerTest, FiltersNeedSomebodySignedIn)
{
	service.Answer({{"/Browse.json", 200, Page(2, 2)}});
	Open();
	ASSERT_TRUE(Loaded());
	// With nobody signed in the controller refuses the filter and the model keeps it off.
	search->ShowOwn(true);
	EXPECT_FALSE(Model().GetShowOwn());
	ASSERT_TRUE(Loaded());

	LogIn("alice");
	search->ShowFavourite(true);
	// The favourites page must have arrived before the next filter is set, because a running
	// request would make the setter keep its old value.
	ASSERT_TRUE(Loaded());
	search->ShowOwn(true);
	EXPECT_TRUE(Model().GetShowOwn());
	EXPECT_FALSE(Model().GetShowFavourite()) << "one filter at a time";
	ASSERT_TRUE(Loaded());
	EXPECT_TRUE(View().GetOwnButton()->GetToggleState());

	// Signing out turns the filter off and asks for page 1 again.
	Model().SelectSave(100);
	// A user with id 0 and no name stands for nobody signed in. The save picked just before shows
	// that signing out empties the selection too.
	Client::Ref().SetAuthUser(User(0, ""));
	EXPECT_FALSE(View().GetOwnButton()->GetToggleState());
	EXPECT_FALSE(Model().GetShowOwn());
	EXPECT_TRUE(Model().GetSelected().empty());
	ASSERT_TRUE(Loaded());
	EXPECT_EQ(LastBrowseTarget(), "/Browse.json?Start=0&Count=20&Search_Query=");
}

TEST_F(SearchControllerTest, BulkPromptsCountTheSaves)
{
	service.Answer({{"/Browse.json", 200, Page(3, 3)}});
	LogIn("alice", User::ElevationModerator);
	Open();
	ASSERT_TRUE(Loaded());
	search->Selected(100, true);
	search->RemoveSelected();
	EXPECT_TRUE(PromptSays("Are you sure you want to delete 1 save?"));
	// Escape closes the prompt without deleting anything and leaves save 100 picked, so the two
	// picks that follow bring the count to three.
	FakeHost::PressKey(KeyEscape);
	search->Selected(101, true);
	search->Selected(102, true);
	search->RemoveSelected();
	EXPECT_TRUE(PromptSays("Are you sure you want to delete 3 saves?"));
	FakeHost::PressKey(KeyEscape);
	search->Selected(102, false);
	// The argument true asks to publish and so decides the wording of the prompt. Dropping save
	// 102 has left two picked.
	search->UnpublishSelected(true);
	EXPECT_TRUE(PromptSays("Publish Saves"));
	EXPECT_TRUE(PromptSays("Are you sure you want to publish 2 saves?"));
}

TEST_F(SearchControllerTest, ABulkFailureNamesTheSaveAndItsReason)
{
	LogIn("alice", User::ElevationAdmin);
	service.Answer({{"/Browse.json", 200, Page(3, 3)}});
	Open();
	ASSERT_TRUE(Loaded());
	for (int id : {100, 101})
		search->Selected(id, true);
	service.Answer(
	    {{"/Browse.json", 200, Page(3, 3)}, {"/Browse/Delete.json", 200, R"({"Status": 0, "Error": "Not yours"})"}});
	// Runs the deletion itself, past the confirmation prompt. Each deletion would get the same
	// failing reply, so the single request counted below shows that the work stops at save 100.
	search->removeSelectedC();
	ASSERT_TRUE(RunUntil([&] { return Top<ErrorMessage>() != nullptr; }));
	EXPECT_NE(FindLabel(Top<ErrorMessage>(), "Failed to delete [100]: Not yours"), nullptr);
	EXPECT_EQ(RequestsFor("/Browse/Delete.json").size(), 1u) << "the second save is not touched";
	FakeHost::PressKey(KeyEscape);
	ASSERT_TRUE(RunUntil([&] { return RequestsFor("/Browse.json").size() >= 2 && Model().GetSavesLoaded(); }))
	    << "the list is fetched again";
}

TEST_F(SearchControllerTest, FavouringClearsThePickWithoutFetchingTheListAgain)
{
	LogIn("alice");
	service.Answer({{"/Browse.json", 200, Page(3, 3)}});
	Open();
	ASSERT_TRUE(Loaded());
	search->Selected(100, true);
	search->Selected(101, true);
	// The page fetched by Open came before this call. The final check that no page was requested
	// relies on Answer starting the record of received requests afresh.
	service.Answer({{"/Browse/Favourite.json", 200, R"({"Status": 1})"}});
	search->FavouriteSelected();
	EXPECT_TRUE(Model().GetSelected().empty());
	ASSERT_TRUE(RunUntil([&] { return Top<TaskWindow>() == nullptr; }));
	// A few more frames after the task window has gone, so that a late request for the list would
	// show up in the counts.
	for (int frame = 0; frame < 5; frame++)
		manager.Tick();
	EXPECT_EQ(RequestsFor("/Browse/Favourite.json").size(), 2u);
	EXPECT_TRUE(RequestsFor("/Browse.json").empty());
}

TEST_F(SearchControllerTest, AClickedSaveOpensItsPreviewAndAnOpenedSaveClosesTheBrowserOnce)
{
	service.Answer(PageAndPreview());
	Open();
	ASSERT_TRUE(Loaded());
	// Holding Ctrl while a tile is clicked makes the preview open its save as soon as it can,
	// without a further click.
	manager.InputKeyPress(KeyLeftCtrl, 0, false, true, false);
	View().GetSaveButtons().front()->DoAction();
	ASSERT_NE(Top<PreviewView>(), nullptr);
	EXPECT_TRUE(search->GetInstantOpen());
	ASSERT_TRUE(RunUntil([&] { return exits > 0; }));
	// The frames after the exit would reveal a second call of the callback, as the finished
	// preview and the browser both keep being ticked.
	for (int frame = 0; frame < 5; frame++)
		manager.Tick();
	EXPECT_EQ(exits, 1);
	ASSERT_NE(search->GetLoadedSave(), nullptr);
	EXPECT_EQ(search->GetLoadedSave()->GetID(), 100);
	EXPECT_NE(search->GetLoadedSave()->GetGameSave(), nullptr);
	EXPECT_FALSE(search->GetInstantOpen());
	EXPECT_FALSE(manager.IsOnScreen(search->GetView()));
	search->ReleaseLoadedSave();
	EXPECT_EQ(search->GetLoadedSave(), nullptr);
}

TEST_F(SearchControllerTest, APreviewClosedWithoutItsWorldLeavesTheBrowserOpen)
{
	// The world is delayed well past the record, so the preview is asked to open while it has no
	// world yet.
	service.Answer(PageAndPreview(2.0));
	Open();
	ASSERT_TRUE(Loaded());
	View().GetSaveButtons().front()->DoAction();
	ASSERT_NE(Top<PreviewView>(), nullptr);
	search->GetPreview()->DoOpen();
	FakeHost::PressKey(KeyEscape);
	// Escape closes the preview, but the controller lets go of it on a later frame, hence the
	// wait.
	ASSERT_TRUE(RunUntil([&] { return search->GetPreview() == nullptr; }));
	EXPECT_EQ(search->GetLoadedSave(), nullptr) << "a record without its world is nothing to open";
	EXPECT_EQ(exits, 0);
	EXPECT_EQ(Top<SearchView>(), search->GetView());
}

TEST_F(SearchControllerTest, EscapeLeavesWithoutASave)
{
	service.Answer({{"/Browse.json", 200, Page(1, 1)}});
	Open();
	// The first page need not have arrived: Escape reports the exit at once, without a frame in
	// between.
	FakeHost::PressKey(KeyEscape);
	EXPECT_EQ(exits, 1);
	EXPECT_EQ(search->GetLoadedSave(), nullptr);
	EXPECT_FALSE(search->HasExited()) << "the browser stays for the whole run";
}
} // namespace
