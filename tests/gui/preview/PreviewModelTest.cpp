#include "PreviewTest.h"
#include "client/SaveComment.h"
#include "gui/preview/PreviewModelException.h"

namespace
{
class PreviewModelTest : public PreviewTest
{
protected:
	// A model on its own, polled by the test as the controller would.
	bool Poll(PreviewModel &model, const std::function<bool()> &condition)
	{
		// Update runs before the condition, so the condition sees what this very step brought in.
		return RunUntil([&] {
			model.Update();
			return condition();
		});
	}
	static bool HasWorld(const PreviewModel &model)
	{
		// The save info is null until the record has come, and its world is null until that has
		// come too, so the order of the two tests matters.
		return model.GetSaveInfo() && model.GetSaveInfo()->GetGameSave();
	}
};

TEST_F(PreviewModelTest, TheVersionDateAndCommentPageGoIntoTheAddresses)
{
	struct Case
	{
		int date;
		std::string data, info;
	};
	// Date 0 means no particular version: the file name has no suffix and the query ends after the
	// ID. Any other date goes into both, as "_1700000000" and as "&Date=1700000000".
	for (const Case &test : {Case{0, "/123.czv", "/Browse/View.json?ID=123"},
	                         Case{1700000000, "/123_1700000000.czv", "/Browse/View.json?ID=123&Date=1700000000"}}) {
		// With nothing scripted each request gets a 404. That is enough here, as a failed comment
		// page counts as loaded too.
		service.Answer({});
		PreviewModel model;
		model.UpdateSave(123, test.date);
		// A loaded page says nothing of the world's and the record's requests, so the wait also
		// asks for all three to have reached the service.
		ASSERT_TRUE(Poll(model, [&] { return model.GetCommentsLoaded() && RequestsFor("/").size() == 3; }));
		// "/123" begins both spellings of the world's file. One match here and one on the next
		// line together mean that the other spelling was not asked for.
		EXPECT_EQ(RequestsFor("/123").size(), 1u) << test.data;
		EXPECT_EQ(RequestsFor(test.data).size(), 1u);
		EXPECT_EQ(RequestsFor(test.info).size(), 1u);
		// RequestsFor compares beginnings, so the line above would also accept a longer query such
		// as "?ID=123&Date=0". This one rules that out.
		EXPECT_EQ(RequestsFor(test.info + "&").size(), 0u) << "nothing follows the query";
		EXPECT_EQ(RequestsFor("/Browse/Comments.json?ID=123&Start=0&Count=20").size(), 1u);
	}
}

TEST_F(PreviewModelTest, OnlyTheServiceLearnsWhoAsks)
{
	LogIn();
	service.Answer(SaveThatIsThere());
	PreviewModel model;
	model.UpdateSave(123, 0);
	ASSERT_TRUE(Poll(model, [&] { return HasWorld(model) && model.GetCommentsLoaded(); }));
	for (const Request &request : service.Received()) {
		// The world's file lies outside "/Browse/", so its request must carry neither the user's
		// id nor the session key.
		const bool toService = request.target.rfind("/Browse/", 0) == 0;
		EXPECT_EQ(request.Header("X-Auth-User-Id"), toService ? "7" : "") << request.target;
		EXPECT_EQ(request.Header("X-Auth-Session-Key"), toService ? "session-3" : "") << request.target;
	}
}

TEST_F(PreviewModelTest, TheWorldIsBuiltOnlyOnceBothItAndItsRecordHaveCome)
{
	for (const bool recordFirst : {true, false}) {
		std::vector<Reply> replies = SaveThatIsThere();
		// SaveThatIsThere lists the world at 0 and the record at 1. Delaying one of them makes the
		// other arrive first.
		replies[recordFirst ? 0 : 1].delaySeconds = 0.4;
		service.Answer(replies);
		PreviewModel model;
		model.UpdateSave(123, 0);
		if (recordFirst) {
			ASSERT_TRUE(Poll(model, [&] { return model.GetSaveInfo() != nullptr; }));
			EXPECT_EQ(model.GetSaveInfo()->GetGameSave(), nullptr);
		} else {
			// While the record is missing the model has nothing to show for the world, so the
			// request seen by the service is the signal to wait for.
			ASSERT_TRUE(Poll(model, [&] { return RequestsFor("/123.czv").size() == 1; }));
			EXPECT_EQ(model.GetSaveInfo(), nullptr);
		}
		ASSERT_TRUE(Poll(model, [&] { return HasWorld(model); })) << recordFirst;
		EXPECT_TRUE(model.GetCanOpen());
	}
}

TEST_F(PreviewModelTest, TheRecordReadsEveryMemberAndSortsItsTags)
{
	// SaveRecord already writes "Date": 1000, so the extra text names that key a second time. The
	// expected 2000 relies on the later value winning.
	service.Answer({{"/Browse/View.json", 200,
	                 SaveRecord(123, R"(, "ScoreMine": -1, "Published": true, "Favourite": true, "Date": 2000)")}});
	PreviewModel model;
	model.UpdateSave(123, 0);
	ASSERT_TRUE(Poll(model, [&] { return model.GetSaveInfo() != nullptr; }));
	const SaveInfo &save = *model.GetSaveInfo();
	EXPECT_EQ(save.GetID(), 123);
	EXPECT_EQ(save.GetVotesUp(), 3);
	EXPECT_EQ(save.GetVotesDown(), 1);
	EXPECT_EQ(save.GetVote(), -1);
	EXPECT_EQ(save.GetUserName(), "bob");
	EXPECT_EQ(save.GetName(), "Clock");
	EXPECT_EQ(save.GetDescription(), "It ticks");
	EXPECT_EQ(save.created, 1000);
	EXPECT_EQ(save.updated, 2000);
	EXPECT_TRUE(save.GetPublished());
	EXPECT_TRUE(save.favourite);
	EXPECT_EQ(save.comments, 2);
	EXPECT_EQ(save.views, 41);
	EXPECT_EQ(save.GetVersion(), 5);
	// The record lists "b" before "a".
	EXPECT_EQ(save.GetTags(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(PreviewModelTest, CommentsKeepTheirOrderAndThoseBeforeOneThatDoesNotRead)
{
	// The second entry has an id that is no number and is kept with id 0. The third has a list for
	// a name, which ends the reading, and the two entries before it stay.
	service.Answer({{"/Browse/Comments.json", 200, R"([
		{"UserID": "12", "Username": "ann", "FormattedUsername": "Ann", "Text": "first"},
		{"UserID": "abc", "Username": "bo", "FormattedUsername": "bo", "Text": "second"},
		{"UserID": "3", "Username": ["not", "a", "name"], "Text": "never read"}])"}});
	PreviewModel model;
	model.UpdateSave(123, 0);
	ASSERT_TRUE(Poll(model, [&] { return model.GetCommentsLoaded(); }));
	ASSERT_NE(model.GetComments(), nullptr);
	const PreviewModel::CommentList &comments = *model.GetComments();
	ASSERT_EQ(comments.size(), 2u);
	EXPECT_EQ(comments[0]->authorID, 12);
	EXPECT_EQ(comments[0]->authorName, "ann");
	EXPECT_EQ(comments[0]->authorNameFormatted, "Ann");
	EXPECT_EQ(comments[0]->comment, "first");
	EXPECT_EQ(comments[1]->authorID, 0) << "an id that is no number";
	EXPECT_EQ(comments[1]->comment, "second");
}

TEST_F(PreviewModelTest, APageThatFailsShowsAsAnEmptyListAndPagingGoesOn)
{
	for (const Reply &reply :
	     {Reply{"/Browse/Comments.json", 500, "oops"}, Reply{"/Browse/Comments.json", 200, "<html>nonsense</html>"},
	      Reply{"/Browse/Comments.json", 200, "", false, true}}) {
		service.Answer({reply});
		PreviewModel model;
		model.UpdateSave(123, 0);
		ASSERT_TRUE(Poll(model, [&] { return model.GetCommentsLoaded(); }));
		// A null list and an empty one are both accepted as nothing to show, so null has to be
		// tested first.
		EXPECT_TRUE(!model.GetComments() || model.GetComments()->empty()) << reply.body;
		// A call made during a load is ignored, as the next test shows. This one takes effect
		// because the failed page counts as finished.
		model.UpdateComments(2);
		EXPECT_FALSE(model.GetCommentsLoaded()) << "the next page is on its way";
	}
}

TEST_F(PreviewModelTest, AtMostOnePageIsOnItsWay)
{
	// The delay keeps page 1 under way while the first UpdateComments(3) is made.
	service.Answer({{"/Browse/Comments.json", 200, Comments(1), false, false, 0.3}});
	PreviewModel model;
	model.UpdateSave(123, 0);
	model.UpdateComments(3);
	EXPECT_EQ(model.GetCommentsPageNum(), 1) << "asked while the first page loads";
	ASSERT_TRUE(Poll(model, [&] { return model.GetCommentsLoaded(); }));
	model.UpdateComments(3);
	EXPECT_EQ(model.GetCommentsPageNum(), 3);
	// The old page is dropped as soon as the next is asked for, so whoever draws the list must be
	// ready for null until it has loaded.
	EXPECT_EQ(model.GetComments(), nullptr);
	ASSERT_TRUE(Poll(model, [&] { return model.GetCommentsLoaded(); }));
	// Page 3 starts after two pages of 20, hence Start=40. The count of two below shows that the
	// ignored call sent nothing.
	EXPECT_EQ(RequestsFor("/Browse/Comments.json?ID=123&Start=40&Count=20").size(), 1u);
	EXPECT_EQ(RequestsFor("/Browse/Comments.json").size(), 2u);
}

TEST_F(PreviewModelTest, OpeningAtOnceFetchesNoComments)
{
	service.Answer(SaveThatIsThere());
	PreviewModel model;
	// Set before UpdateSave, which otherwise asks for the first comment page by itself.
	model.SetDoOpen(true);
	model.UpdateSave(123, 0);
	ASSERT_TRUE(Poll(model, [&] { return HasWorld(model); }));
	EXPECT_TRUE(RequestsFor("/Browse/Comments.json").empty());
	EXPECT_FALSE(model.GetCommentsLoaded());
}

TEST_F(PreviewModelTest, TheCommentCountGivesThePages)
{
	// A started page counts as a whole one: 20 comments make 1 page, 21 make 2 and 41 make 3. Zero
	// and negative counts still give one page.
	for (auto [count, pages] : {std::pair{0, 1}, {1, 1}, {20, 1}, {21, 2}, {40, 2}, {41, 3}, {-5, 1}}) {
		service.Answer({{"/123.czv", 200, WorldBytes()},
		                {"/Browse/View.json", 200, SaveRecord(123, ", \"Comments\": " + std::to_string(count))}});
		PreviewModel model;
		model.UpdateSave(123, 0);
		ASSERT_TRUE(Poll(model, [&] { return HasWorld(model); }));
		EXPECT_EQ(model.GetCommentsPageCount(), pages) << count << " comments";
		model.CommentAdded();
		EXPECT_EQ(model.GetSaveInfo()->comments, count + 1);
	}
}

TEST_F(PreviewModelTest, AMissingSaveShowsThePlaceholdersWorldWhenOneIsSet)
{
	struct Case
	{
		int asked;
		int placeholder;
		bool placeholderFetched;
	};
	// The record has ID 404 in each round, which means a missing save only if another ID was asked
	// for. Asking for 123 then fetches placeholder 77, or keeps the world asked for when the
	// placeholder is 0. Asking for 404 itself is an ordinary load.
	for (const Case &test : {Case{123, 77, true}, Case{123, 0, false}, Case{404, 77, false}}) {
		Client::Ref().SetPref("PlaceholderSaveID", test.placeholder);
		// When 404 is asked for, this list names "/404.czv" twice, and the width of 20 expected
		// below relies on the last entry counting.
		service.Answer({{"/Browse/View.json", 200, SaveRecord(404)},
		                {"/" + std::to_string(test.asked) + ".czv", 200, WorldBytes(), false, false, 0.5},
		                {"/77.czv", 200, WorldBytes(20, 10)},
		                {"/404.czv", 200, WorldBytes(20, 10)}});
		PreviewModel model;
		model.UpdateSave(test.asked, 0);
		ASSERT_TRUE(Poll(model, [&] { return HasWorld(model); })) << test.asked << " " << test.placeholder;
		EXPECT_EQ(RequestsFor("/77.czv").size(), test.placeholderFetched ? 1u : 0u);
		// The world shown is the placeholder's, not the one asked for that came later.
		ASSERT_TRUE(Poll(model, [&] { return RequestsFor("/" + std::to_string(test.asked) + ".czv").size(); }));
		GameSave *world = model.GetSaveInfo()->GetGameSave();
		world->Decode();
		// The width tells the worlds apart: 20 cells for the placeholder and for save 404, 10 for
		// the delayed world.
		EXPECT_EQ(world->widthCells, test.placeholderFetched || test.asked == 404 ? 20 : 10);
	}
}

TEST_F(PreviewModelTest, FavouritingTellsTheServiceAndReportsARefusal)
{
	LogIn();
	service.Answer({{"/123.czv", 200, WorldBytes()},
	                {"/Browse/View.json", 200, SaveRecord(123)},
	                {"/Browse/Favourite.json", 200, R"({"Status": 1})"}});
	PreviewModel model;
	model.UpdateSave(123, 0);
	ASSERT_TRUE(Poll(model, [&] { return HasWorld(model); }));
	// The call waits for the service's answer, so the flag and the request can be checked straight
	// after it without polling.
	model.SetFavourite(true);
	EXPECT_TRUE(model.GetSaveInfo()->favourite);
	EXPECT_EQ(RequestsFor("/Browse/Favourite.json?ID=123&Key=key-9").size(), 1u);

	service.Answer({{"/Browse/Favourite.json", 200, R"({"Status": 0, "Error": "Too many"})"}});
	try {
		model.SetFavourite(false);
		ADD_FAILURE() << "a refusal goes unreported";
	} catch (const PreviewModelException &error) {
		EXPECT_STREQ(error.what(), "Error, could not unfav. the save: Too many");
	}
	// Still set from the first call: the flag follows the service's consent, not the wish.
	EXPECT_TRUE(model.GetSaveInfo()->favourite);
}

// Closed in the middle of every download: nothing is left to deliver into a model that
// is gone (the sanitizers watch this).
TEST_F(PreviewModelTest, AModelGoneBeforeItsStalledDownloadsEndLeavesNothingBehind)
{
	std::vector<Reply> replies = SaveThatIsThere();
	for (Reply &reply : replies)
		reply.delaySeconds = 0.3;
	service.Answer(replies);
	for (int round = 0; round < 3; round++) {
		auto model = std::make_unique<PreviewModel>();
		model->UpdateSave(123, 0);
		model->Update();
		model.reset();
	}
	// Longer than the 0.3 second delay, so the late replies fall due while no model exists. The
	// new model's polls would then run into anything left over.
	std::this_thread::sleep_for(std::chrono::milliseconds(500));
	PreviewModel model;
	model.UpdateSave(123, 0);
	EXPECT_TRUE(Poll(model, [&] { return HasWorld(model) && model.GetCommentsLoaded(); }));
}
} // namespace
