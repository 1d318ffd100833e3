/*
 * Takes the save preview through loading, opening, commenting, favouriting, reporting and failing,
 * against a scripted service and a fake host. A test queues replies, calls Open, and then runs
 * frames until the world, record or comments have arrived. Actions of the player, such as posting
 * a comment, are answered before the call returns, so their dialogues can be read at once. Errors
 * that end the preview instead hold up the caller until they are dismissed, and need a frame
 * queued beforehand. The variable exits counts how often the opener is told, which must happen
 * once for each preview, whichever way it ends.
 */
#include "PreviewTest.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/interface/Button.h"
#include "gui/interface/Textbox.h"
#include "gui/login/LoginView.h"
#include "support/AnotherThreadFailing.h"

namespace
{
constexpr int KeyEscape = 27;

class PreviewControllerTest : public PreviewTest
{
protected:
	// The world's bytes as a newer program writes them: a later version in the header.
	static std::string NewerWorldBytes()
	{
		std::string bytes = WorldBytes();
		// 255 is the largest value a byte can hold, so the save stays newer however far the
		// program's own version rises.
		bytes[4] = char(255);
		return bytes;
	}
	// Escape goes to whichever window is on top, so this needs a dialogue to be up; otherwise the
	// preview itself would be asked to close.
	void DismissTopDialogue() { FakeHost::PressKey(KeyEscape); }
};

TEST_F(PreviewControllerTest, OpeningAtOnceEndsThePreviewWithTheWorldAsSoonAsItIsReady)
{
	service.Answer(SaveThatIsThere());
	// The third argument asks for the save to be opened without a press of the Open button.
	Open(123, 0, true);
	EXPECT_TRUE(RunUntil([&] { return preview->HasExited(); }));
	EXPECT_EQ(exits, 1);
	EXPECT_TRUE(preview->GetDoOpen());
	ASSERT_NE(preview->GetSaveInfo(), nullptr);
	EXPECT_NE(preview->GetSaveInfo()->GetGameSave(), nullptr);
	EXPECT_NE(manager.GetCurrentWindow(), preview->GetView());
	// A preview that ends at once has no use for comments, so they are not even requested.
	EXPECT_TRUE(RequestsFor("/Browse/Comments.json").empty());
}

TEST_F(PreviewControllerTest, OpenBeforeTheSaveHasComeWaitsForItAndStopsThePaging)
{
	std::vector<Reply> replies = SaveThatIsThere();
	// The replies are in the order world, record, comments. Delaying only the world lets the
	// comments come first, so Open is pressed while there is nothing to open yet.
	replies[0].delaySeconds = 0.4;
	replies[2].body = Comments(20);
	// 45 comments make three pages, so a next page exists and only the pending opening can be the
	// reason to refuse it.
	replies[1].body = SaveRecord(123, ", \"Comments\": 45");
	service.Answer(replies);
	Open();
	ASSERT_TRUE(CommentsArrive());
	View().GetOpenButton()->DoAction();
	EXPECT_FALSE(preview->HasExited());
	EXPECT_FALSE(preview->NextCommentPage()) << "no more pages once the save is to open";
	ASSERT_TRUE(RunUntil([&] { return preview->HasExited(); }));
	EXPECT_EQ(exits, 1);
	EXPECT_NE(preview->GetSaveInfo()->GetGameSave(), nullptr);
}

// A save from a newer version brings a message: the preview waits under it and tells its
// opener once, after the player has read it.
TEST_F(PreviewControllerTest, ANewerVersionSaveOpensOnceAfterItsMessage)
{
	std::vector<Reply> replies = SaveThatIsThere();
	replies[0].body = NewerWorldBytes();
	service.Answer(replies);
	Open(123, 0, true);
	ASSERT_TRUE(RunUntil([&] { return Top<ErrorMessage>() != nullptr; }));
	EXPECT_NE(ErrorOnTop().find("This save is from a newer version"), std::string::npos) << ErrorOnTop();
	// A few extra frames give an early exit the chance to show itself before the count is checked.
	for (int frame = 0; frame < 5; frame++)
		manager.Tick();
	EXPECT_EQ(exits, 0) << "the opener hears nothing while the message is up";
	DismissTopDialogue();
	ASSERT_TRUE(RunUntil([&] { return preview->HasExited(); }));
	// More frames after the exit would bring a second notification to light.
	for (int frame = 0; frame < 5; frame++)
		manager.Tick();
	EXPECT_EQ(exits, 1);
	EXPECT_NE(preview->GetSaveInfo()->GetGameSave(), nullptr);
	EXPECT_FALSE(manager.IsOnScreen(preview->GetView()));
}

// Open asked for, then Escape while the world is still on its way: the record alone is no
// save to open.
TEST_F(PreviewControllerTest, ARecordWithoutItsWorldIsNoSaveToOpen)
{
	std::vector<Reply> replies = SaveThatIsThere();
	// One second leaves time for the record to arrive and for Open and Escape to follow before the
	// world does.
	replies[0].delaySeconds = 1;
	service.Answer(replies);
	Open();
	EXPECT_EQ(preview->GetSaveToOpen(), nullptr);
	ASSERT_TRUE(RunUntil([&] { return preview->GetSaveInfo() != nullptr; }));
	View().GetOpenButton()->DoAction();
	View().OnTryExit(ui::Window::ExitByEscape);
	EXPECT_EQ(exits, 1);
	// The wish to open survives the exit, so GetDoOpen alone does not say there is a save;
	// GetSaveToOpen also requires the world.
	EXPECT_TRUE(preview->GetDoOpen());
	EXPECT_EQ(preview->GetSaveToOpen(), nullptr);

	// The counterpart with the world present: now the save to open is the very object GetSaveInfo
	// returns.
	service.Answer(SaveThatIsThere());
	Open(123, 0, true);
	ASSERT_TRUE(RunUntil([&] { return preview->HasExited(); }));
	EXPECT_EQ(preview->GetSaveToOpen(), preview->GetSaveInfo());
}

TEST_F(PreviewControllerTest, EveryWayOutTellsTheOpenerOnce)
{
	service.Answer(SaveThatIsThere());
	Open();
	// Two direct exits and an Escape after them must add up to a single notification.
	preview->Exit();
	preview->Exit();
	View().OnTryExit(ui::Window::ExitByEscape);
	EXPECT_EQ(exits, 1);
	EXPECT_TRUE(preview->HasExited());
	EXPECT_FALSE(manager.IsOnScreen(preview->GetView()));
}

TEST_F(PreviewControllerTest, AWorldThatFailsEndsThePreviewWithTheReason)
{
	struct Case
	{
		Reply reply;
		std::string shown;
	};
	const Case cases[] = {
	    {{"/123.czv", 503, "busy"}, "HTTP Error 503: Service Unavailable"},
	    {{"/Browse/View.json", 500, "oops"}, "HTTP Error 500: Internal Server Error"},
	    // The reason is the status's own, not the text of an error reply.
	    {{"/Browse/View.json", 404, R"({"Status": 0, "Error": "No such save"})"}, "HTTP Error 404: Not Found"},
	    // A redirect is not followed and brings no world: it still names itself.
	    {{"/123.czv", 302, ""}, "HTTP Error 302: Found"},
	    {{"/Browse/View.json", 200, R"({"ID": 123, "ScoreUp": "many"})"}, "Could not parse save info"},
	    {{"/Browse/View.json", 200, "<html>not json</html>"}, "Could not parse save info"},
	    {{"/Browse/View.json", 200, "", false, true}, "HTTP Error 603: Malformed Response"},
	};
	for (const Case &test : cases) {
		std::vector<Reply> replies = SaveThatIsThere();
		// The failing reply is added behind a good one for the same address and has to win over
		// it, so the other addresses keep answering normally.
		replies.push_back(test.reply);
		service.Answer(replies);
		// One fixture runs a preview for each case, so the count starts again every time.
		exits = 0;
		std::string shown;
		// The error dialogue runs a loop of its own and returns only when dismissed. The test
		// cannot look at it from outside, so this frame, queued before Open, reads the text and
		// closes it from within that loop.
		host.QueueFrame([&] {
			shown = ErrorOnTop();
			DismissTopDialogue();
		});
		Open();
		ASSERT_TRUE(RunUntil([&] { return preview->HasExited(); })) << test.shown;
		EXPECT_EQ(shown.rfind("Error loading save / " + test.shown, 0), 0u) << shown;
		EXPECT_EQ(exits, 1);
		// Two outcomes are allowed: no record at all, or a record whose world is missing,
		// depending on which request failed.
		EXPECT_FALSE(preview->GetSaveInfo() && preview->GetSaveInfo()->GetGameSave());
	}
}

TEST_F(PreviewControllerTest, TwoLoadingErrorsInOneTickShowOneDialogueWithTheLater)
{
	std::vector<Reply> replies = SaveThatIsThere();
	// With every reply a second away, no real result can mix with the two errors raised by hand.
	for (Reply &reply : replies)
		reply.delaySeconds = 1;
	service.Answer(replies);
	std::string shown;
	host.QueueFrame([&] {
		shown = ErrorOnTop();
		DismissTopDialogue();
	});
	Open();
	View().SaveLoadingError("first");
	View().SaveLoadingError("second");
	// Both errors only wait until this tick, the second replacing the first. A single loop run
	// shows that one dialogue appeared, not two in turn.
	manager.Tick();
	EXPECT_EQ(shown, "Error loading save / second");
	EXPECT_EQ(host.loopsRun, 1);
	EXPECT_TRUE(preview->HasExited());
}

TEST_F(PreviewControllerTest, ADamagedWorldCannotBeOpened)
{
	std::vector<Reply> replies = SaveThatIsThere();
	// This download succeeds and only the reading of the world fails. Unlike a failed download,
	// that leaves the preview open, with opening barred.
	replies[0].body = "OZV1 and then nothing much of a save";
	service.Answer(replies);
	Open();
	ASSERT_TRUE(RunUntil([&] { return Top<ErrorMessage>() != nullptr; }));
	EXPECT_EQ(ErrorOnTop().rfind("Error / ", 0), 0u) << ErrorOnTop();
	DismissTopDialogue();
	EXPECT_FALSE(Model().GetCanOpen());
	EXPECT_FALSE(View().GetOpenButton()->Enabled);
	EXPECT_EQ(View().GetThumbnail(), nullptr);
	// Pressed although it is disabled: even then the preview must not end in the frames that
	// follow.
	View().GetOpenButton()->DoAction();
	for (int frame = 0; frame < 5; frame++)
		manager.Tick();
	EXPECT_FALSE(preview->HasExited());
}

TEST_F(PreviewControllerTest, CommentsOfThreeBytesAreRefusedBeforeTheyAreSent)
{
	LogIn();
	service.Answer(SaveThatIsThere());
	Open();
	// Both loads must be finished before the replies are exchanged, or a late request would meet
	// the new answers and be counted among the calls below.
	ASSERT_TRUE(SaveArrives() && CommentsArrive());
	// An empty list is what both the post and the page that follows can read.
	service.Answer({{"/Browse/Comments.json", 200, "[]"}});
	// Three bytes and four are the two sides of the limit: "abc" is refused without a request,
	// "abcd" is sent.
	EXPECT_FALSE(preview->SubmitComment("abc"));
	EXPECT_EQ(ErrorOnTop(), "Error / Comment is too short");
	// Answer starts a fresh record of requests, so the loads from before it are not counted here.
	EXPECT_TRUE(service.Received().empty());
	DismissTopDialogue();

	EXPECT_TRUE(preview->SubmitComment("abcd"));
	EXPECT_FALSE(Model().GetCommentsLoaded()) << "page 1 is fetched again";
	ASSERT_TRUE(CommentsArrive());
	const std::vector<Request> calls = RequestsFor("/Browse/Comments.json?ID=123");
	// The post comes first and the new fetch of the page second. Page 1 starts at comment 0 and
	// asks for 20.
	ASSERT_EQ(calls.size(), 2u);
	EXPECT_EQ(calls[0].method, "POST");
	ASSERT_EQ(calls[0].parts.size(), 1u);
	EXPECT_EQ(calls[0].parts[0].name, "Comment");
	EXPECT_EQ(calls[0].parts[0].data, "abcd");
	EXPECT_EQ(calls[1].target, "/Browse/Comments.json?ID=123&Start=0&Count=20");
	// The record said 2 and is not among the replies any more, so the third is counted by the
	// preview itself.
	EXPECT_EQ(Model().GetSaveInfo()->comments, 3);
	EXPECT_EQ(Model().GetCommentsPageNum(), 1);
}

TEST_F(PreviewControllerTest, ARefusedCommentShowsTheServicesReason)
{
	LogIn();
	service.Answer(SaveThatIsThere());
	Open();
	ASSERT_TRUE(SaveArrives() && CommentsArrive());
	service.Answer({{"/Browse/Comments.json", 200, R"({"Status": 0, "Error": "Slow down"})"}});
	EXPECT_FALSE(preview->SubmitComment("hello there"));
	EXPECT_EQ(ErrorOnTop(), "Error submitting comment / Slow down");
	// The count rises only for a comment the service accepted.
	EXPECT_EQ(Model().GetSaveInfo()->comments, 2);
}

TEST_F(PreviewControllerTest, PagesTurnOnlyWithinTheListAndNotWhileOneLoads)
{
	std::vector<Reply> replies = SaveThatIsThere();
	replies[1].body = SaveRecord(123, ", \"Comments\": 45");
	service.Answer(replies);
	Open();
	ASSERT_TRUE(SaveArrives() && CommentsArrive());
	// 45 comments at 20 a page are 20 + 20 + 5, so three pages.
	EXPECT_EQ(Model().GetCommentsPageCount(), 3);
	EXPECT_FALSE(preview->PrevCommentPage()) << "page 1 has none before it";
	EXPECT_TRUE(preview->NextCommentPage());
	// Refusing while a page loads keeps the page number from running ahead of the comments on
	// show.
	EXPECT_FALSE(preview->NextCommentPage()) << "page 2 is still loading";
	ASSERT_TRUE(CommentsArrive());
	EXPECT_TRUE(preview->NextCommentPage());
	ASSERT_TRUE(CommentsArrive());
	EXPECT_EQ(Model().GetCommentsPageNum(), 3);
	EXPECT_FALSE(preview->NextCommentPage()) << "the last page";
	EXPECT_TRUE(preview->PrevCommentPage());
	ASSERT_TRUE(CommentsArrive());
	EXPECT_EQ(Model().GetCommentsPageNum(), 2);
}

TEST_F(PreviewControllerTest, TheFavouriteMarkTogglesForTheLoggedInOnly)
{
	service.Answer(SaveThatIsThere());
	Open();
	ASSERT_TRUE(SaveArrives());
	preview->FavouriteSave();
	EXPECT_TRUE(RequestsFor("/Browse/Favourite.json").empty()) << "nobody is logged in";

	LogIn();
	service.Answer({{"/Browse/Favourite.json", 200, R"({"Status": 1})"}});
	// The same call adds or removes according to the mark the record holds. It is set after the
	// first call, so the second sends Mode=Remove.
	preview->FavouriteSave();
	EXPECT_TRUE(Model().GetSaveInfo()->favourite);
	EXPECT_EQ(View().GetFavButton()->GetText(), "Unfav");
	preview->FavouriteSave();
	EXPECT_FALSE(Model().GetSaveInfo()->favourite);
	const std::vector<Request> calls = RequestsFor("/Browse/Favourite.json");
	ASSERT_EQ(calls.size(), 2u);
	EXPECT_EQ(calls[1].target, "/Browse/Favourite.json?ID=123&Key=key-9&Mode=Remove");

	service.Answer({{"/Browse/Favourite.json", 500, "oops"}});
	preview->FavouriteSave();
	EXPECT_EQ(ErrorOnTop(), "Error / Error, could not fav. the save: HTTP Error 500: Internal Server Error");
}

TEST_F(PreviewControllerTest, AFiledReportClosesThePreviewBeforeItsNotice)
{
	LogIn();
	service.Answer(SaveThatIsThere());
	Open();
	ASSERT_TRUE(SaveArrives());
	// The failure comes first because it leaves the preview open, so the same preview can then
	// file the report that succeeds.
	service.Answer({{"/Browse/Report.json", 500, "oops"}});
	preview->Report("stolen from 99");
	EXPECT_EQ(ErrorOnTop(), "Error / Unable to file report: HTTP Error 500: Internal Server Error");
	EXPECT_FALSE(preview->HasExited());
	DismissTopDialogue();

	service.Answer({{"/Browse/Report.json", 200, R"({"Status": 1})"}});
	// This time the text comes from a prompt. It does not hold up the caller, so the test can find
	// it on top and type into it.
	View().GetReportButton()->DoAction();
	auto *prompt = Top<TextPrompt>();
	ASSERT_NE(prompt, nullptr);
	for (char character : std::string("it is 99"))
		FakeHost::PressKey(character, char16_t(character));
	FakeHost::PressKey(13);
	EXPECT_TRUE(preview->HasExited());
	EXPECT_EQ(exits, 1);
	// The notice is up while the preview is already off the screen, which shows the order: close
	// first, then tell the player.
	ASSERT_NE(Top<InformationMessage>(), nullptr);
	EXPECT_FALSE(manager.IsOnScreen(preview->GetView()));
	const std::vector<Request> reports = RequestsFor("/Browse/Report.json?ID=123&Key=key-9");
	// Only the second report is counted, since Answer cleared the failed one from the record.
	ASSERT_EQ(reports.size(), 1u);
	ASSERT_EQ(reports[0].parts.size(), 1u);
	EXPECT_EQ(reports[0].parts[0].data, "it is 99");
}

// The player's own call fails while another thread's calls fail too: each dialogue gives
// the reason of the player's call. Several tries each, since the other thread's failure
// need not land between a call and its dialogue every time.
TEST_F(PreviewControllerTest, AFailedActionShowsItsOwnReasonWhileAnotherThreadFails)
{
	LogIn();
	service.Answer(SaveThatIsThere());
	Open();
	ASSERT_TRUE(SaveArrives() && CommentsArrive());
	service.Answer({{"/Browse/Comments.json", 200, R"({"Status": 0, "Error": "Slow down"})"},
	                {"/Browse/Favourite.json", 404, "gone"},
	                {"/Browse/Report.json", 200, R"({"Status": 0, "Error": "Already reported"})"}});
	// All three actions fail without closing the preview, so one preview serves every attempt.
	const struct
	{
		std::function<void()> act;
		std::string shown;
	} actions[] = {
	    {[&] { preview->SubmitComment("hello there"); }, "Error submitting comment / Slow down"},
	    {[&] { preview->FavouriteSave(); }, "Error / Error, could not fav. the save: HTTP Error 404: Not Found"},
	    {[&] { preview->Report("stolen from 99"); }, "Error / Unable to file report: Already reported"},
	};
	const AnotherThreadFailing otherThread;
	for (const auto &action : actions)
		for (int attempt = 0; attempt < 10; attempt++) {
			action.act();
			const std::string shown = ErrorOnTop();
			// Dismissed before the check, so that leaving the loop early does not leave a dialogue
			// over the next action.
			DismissTopDialogue();
			EXPECT_EQ(shown, action.shown) << "attempt " << attempt;
			// One wrong reason is enough for this action; the remaining actions are still tried.
			if (shown != action.shown)
				break;
		}
}

TEST_F(PreviewControllerTest, LoggingInAndOutSwitchesTheCommentBox)
{
	service.Answer(SaveThatIsThere());
	Open();
	EXPECT_EQ(View().GetCommentBox(), nullptr);
	EXPECT_EQ(View().GetCommentAreaButton()->GetText(), "Login to comment");
	// The preview is already open, so the box has to appear through the change of user, not
	// through opening again.
	LogIn();
	ASSERT_NE(View().GetCommentBox(), nullptr);
	EXPECT_EQ(View().GetCommentAreaButton()->GetText(), "Submit");
	LogOut();
	EXPECT_EQ(View().GetCommentBox(), nullptr);
	EXPECT_EQ(View().GetCommentAreaButton()->GetText(), "Login to comment");
}

TEST_F(PreviewControllerTest, SigningInOverThePreviewOpensTheCommentBox)
{
	std::vector<Reply> replies = SaveThatIsThere();
	replies.push_back({"/Login.json", 200, R"({"Status": 1, "UserID": 12, "SessionID": "s-1", "SessionKey": "k-1"})"});
	service.Answer(replies);
	Open();
	// With nobody logged in, this button opens the login window instead of sending a comment.
	View().GetCommentAreaButton()->DoAction();
	auto *login = Top<LoginView>();
	ASSERT_NE(login, nullptr);
	login->GetUsernameField()->SetText("dora");
	login->GetPasswordField()->SetText("secret");
	// Return reaches the login window on top. Signing in closes it, which makes the preview the
	// current window again.
	FakeHost::PressKey(13);
	EXPECT_EQ(manager.GetCurrentWindow(), preview->GetView());
	ASSERT_NE(View().GetCommentBox(), nullptr);
	EXPECT_EQ(View().GetCommentAreaButton()->GetText(), "Submit");
	// A frame run after the login must not make the preview leave as well.
	manager.Tick();
	EXPECT_FALSE(preview->HasExited());
}

TEST_F(PreviewControllerTest, TheSavesPageOpensInTheBrowser)
{
	// With no replies at all, the address can come only from the ID the preview was opened with,
	// not from a loaded record.
	service.Answer({});
	Open(4567);
	View().GetBrowserButton()->DoAction();
	ASSERT_EQ(host.openedLinks.size(), 1u);
	EXPECT_EQ(host.openedLinks[0], "http://" + service.Host() + "/Browse/View.html?ID=4567");
}

TEST_F(PreviewControllerTest, APreviewClosedWhileTheServiceStallsLeavesNothingBehind)
{
	std::vector<Reply> replies = SaveThatIsThere();
	for (Reply &reply : replies)
		reply.delaySeconds = 0.3;
	service.Answer(replies);
	Open();
	manager.Tick();
	View().OnTryExit(ui::Window::ExitByEscape);
	// The preview is destroyed while its requests are still waiting for their delayed replies.
	preview.reset();
	// 500 ms outlasts the delay of 300 ms, so the replies are due before the frames below run and
	// must find no preview to act on.
	std::this_thread::sleep_for(std::chrono::milliseconds(500));
	for (int frame = 0; frame < 5; frame++)
		manager.Tick();
	EXPECT_EQ(exits, 1);
	EXPECT_EQ(manager.GetCurrentWindow(), nullptr);
}
} // namespace
