/*
 * Runs the client's browsing calls against scripted replies and checks both the request that went
 * out and what became of the answer. Each step sets the replies with service.Answer, makes the
 * call, then looks at OnlyRequest. Blocking calls return their result and leave the reason for a
 * failure in GetLastError. The async ones build a request that goes through a RequestBroker to a
 * BrokerCatcher, or whose parser is called directly by Parse.
 */
#include "BrokerCatcher.h"
#include "ServiceTest.h"
#include "client/SaveComment.h"
#include "client/SaveInfo.h"
#include "client/requestbroker/APIRequest.h"

namespace
{
class BrowseTest : public ServiceTest
{
protected:
	// The broker stops first, so that its worker is not still busy with a request while the base
	// class takes the service down.
	void TearDown() override
	{
		broker.Shutdown();
		ServiceTest::TearDown();
	}
	RequestBroker broker;
};

TEST_F(BrowseTest, ASearchPageAsksForTheQuerySortAndCategoryItWasGiven)
{
	struct Case
	{
		int start;
		std::string query, sort, category;
		std::string target;
	};
	// Sorting by "votes" adds no term, while "date" is appended to the query as sort:date, after a
	// space if there is a query. An empty query with "votes" still sends an empty Search_Query,
	// but with no sort at all the parameter is left out. A negative start goes out unchanged.
	const Case cases[] = {
	    {0, "", "votes", "", "/Browse.json?Start=0&Count=20&Search_Query="},
	    {0, "", "", "", "/Browse.json?Start=0&Count=20"},
	    {20, "abc", "date", "", "/Browse.json?Start=20&Count=20&Search_Query=abc%20sort%3Adate"},
	    {0, "", "date", "", "/Browse.json?Start=0&Count=20&Search_Query=sort%3Adate"},
	    {0, "a&b c", "votes", "by:bob", "/Browse.json?Start=0&Count=20&Search_Query=a%26b%20c&Category=by%3Abob"},
	    {-20, "", "", "Favourites", "/Browse.json?Start=-20&Count=20&Category=Favourites"},
	};
	for (const Case &test : cases) {
		service.Answer({{"/Browse.json", 200, R"({"Count": 0, "Saves": []})"}});
		// Starts at -1, so that the 0 checked below must have been written by the call.
		int count = -1;
		EXPECT_TRUE(client->SearchSaves(test.start, 20, test.query, test.sort, test.category, count).empty());
		EXPECT_EQ(count, 0);
		const Request request = OnlyRequest();
		EXPECT_EQ(request.target, test.target);
		ExpectUnsigned(request);
	}
	// Logging in only now lets the cases above show that a search without a session is unsigned.
	LogIn();
	service.Answer({{"/Browse.json", 200, "{}"}});
	int count = 0;
	client->SearchSaves(0, 20, "", "", "", count);
	ExpectSignedBy7(OnlyRequest());
}

TEST_F(BrowseTest, ASearchPageBecomesRecordsAndKeepsThoseReadBeforeABadOne)
{
	// The third record has text for an ID, which ends the reading: the two before it are kept, and
	// the fourth is dropped although it is well formed. The error is set all the same, so a page
	// with saves in it does not mean that the whole reply was read. Count is the service's total,
	// not the size of the page.
	service.Answer({{"/Browse.json", 200, R"({"Count": 312, "Saves": [
		{"ID": 5, "Created": 100, "Updated": 200, "ScoreUp": 9, "ScoreDown": 2, "Username": "ann", "Name": "Clock",
		 "Version": 3, "Published": true},
		{"ID": 6, "Username": "bo", "Name": "Dam"},
		{"ID": "seven", "Name": "Broken"},
		{"ID": 8, "Name": "Never read"}]})"}});
	int count = 0;
	const auto saves = client->SearchSaves(0, 20, "", "votes", "", count);
	EXPECT_EQ(count, 312);
	ASSERT_EQ(saves.size(), 2u);
	EXPECT_EQ(saves[0]->GetID(), 5);
	EXPECT_EQ(saves[0]->created, 100);
	EXPECT_EQ(saves[0]->updated, 200);
	EXPECT_EQ(saves[0]->GetVotesUp(), 9);
	EXPECT_EQ(saves[0]->GetVotesDown(), 2);
	EXPECT_EQ(saves[0]->GetUserName(), "ann");
	EXPECT_EQ(saves[0]->GetName(), "Clock");
	EXPECT_EQ(saves[0]->GetVersion(), 3);
	EXPECT_TRUE(saves[0]->GetPublished());
	// Search entries carry no vote or description, so these keep their defaults.
	EXPECT_EQ(saves[0]->GetVote(), 0);
	EXPECT_EQ(saves[0]->GetDescription(), "");
	EXPECT_FALSE(saves[1]->GetPublished());
	EXPECT_EQ(client->GetLastError().rfind("Could not read response: ", 0), 0u) << client->GetLastError();
}

TEST_F(BrowseTest, ARefusedSearchGivesAnEmptyPageAndTheReason)
{
	service.Answer({{"/Browse.json", 200, R"({"Status": 0, "Error": "Search is down"})"}});
	// Starts at 5 to show that a refused search sets the count back to 0.
	int count = 5;
	EXPECT_TRUE(client->SearchSaves(0, 20, "x", "", "", count).empty());
	EXPECT_EQ(count, 0);
	EXPECT_EQ(client->GetLastError(), "Search is down");

	// Without an error text in the reply, the reason is made from the HTTP status. Above, the
	// service refused with status 200 and its own text was used.
	service.Answer({{"/Browse.json", 500, "{}"}});
	EXPECT_TRUE(client->SearchSaves(0, 20, "x", "", "", count).empty());
	EXPECT_EQ(client->GetLastError(), "HTTP Error 500: Internal Server Error");
}

TEST_F(BrowseTest, TheTagCloudIsReadInOrderAndNeverSigned)
{
	// With a session open, an unsigned request shows that the tag cloud leaves the login out on
	// purpose and not for want of one.
	LogIn();
	service.Answer({{"/Browse/Tags.json", 200,
	                 R"({"TagTotal": 3, "Tags": [{"Tag": "lava", "Count": 50}, {"Tag": "clock", "Count": 7},
	                     {"Tag": 1, "Count": "x"}, {"Tag": "late", "Count": 1}]})"}});
	int total = 0;
	// The third tag has the wrong types, so reading stops there and "late" is lost, while the
	// total still comes from TagTotal.
	const auto tags = client->GetTags(0, 24, "", total);
	EXPECT_EQ(total, 3);
	EXPECT_EQ(tags, (std::vector<std::pair<std::string, int>>{{"lava", 50}, {"clock", 7}}));
	EXPECT_EQ(client->GetLastError().rfind("Could not read response: ", 0), 0u);
	const Request request = OnlyRequest();
	EXPECT_EQ(request.target, "/Browse/Tags.json?Start=0&Count=24");
	ExpectUnsigned(request);

	service.Answer({{"/Browse/Tags.json", 200, "{}"}});
	client->GetTags(24, 24, "lava lamp", total);
	EXPECT_EQ(OnlyRequest().target, "/Browse/Tags.json?Start=24&Count=24&Search_Query=lava%20lamp");

	service.Answer({{"/Browse/Tags.json", 404, "gone"}});
	EXPECT_TRUE(client->GetTags(0, 24, "", total).empty());
	EXPECT_EQ(client->GetLastError(), "Not Found");
	service.Answer({{"/Browse/Tags.json", 200, "", false, true}});
	EXPECT_TRUE(client->GetTags(0, 24, "", total).empty());
	EXPECT_EQ(client->GetLastError(), "Malformed Response");
}

// A single save's record names its times differently from a search entry: DateCreated and Date
// here, Created and Updated there.
const char *const fullRecord = R"({"ID": 77, "ScoreUp": 10, "ScoreDown": 4, "ScoreMine": -1, "Username": "ann",
	"Name": "Tower", "Description": "Tall", "DateCreated": 1000, "Date": 2000, "Published": true, "Favourite": true,
	"Comments": 12, "Views": 340, "Version": 2, "Tags": ["tall", "Stone", "arch"]})";

void ExpectFullRecord(const SaveInfo &save)
{
	EXPECT_EQ(save.GetID(), 77);
	EXPECT_EQ(save.GetVotesUp(), 10);
	EXPECT_EQ(save.GetVotesDown(), 4);
	EXPECT_EQ(save.GetVote(), -1);
	EXPECT_EQ(save.GetUserName(), "ann");
	EXPECT_EQ(save.GetName(), "Tower");
	EXPECT_EQ(save.GetDescription(), "Tall");
	EXPECT_EQ(save.created, 1000);
	EXPECT_EQ(save.updated, 2000);
	EXPECT_TRUE(save.GetPublished());
	EXPECT_TRUE(save.favourite);
	EXPECT_EQ(save.comments, 12);
	EXPECT_EQ(save.views, 340);
	EXPECT_EQ(save.GetVersion(), 2);
	// The tags come back sorted by byte value, so the capital S goes before the small letters.
	EXPECT_EQ(save.GetTags(), (std::vector<std::string>{"Stone", "arch", "tall"}));
}

TEST_F(BrowseTest, ASavesRecordReadsWholeBlockingOrThroughTheBroker)
{
	service.Answer({{"/Browse/View.json", 200, fullRecord}});
	const std::unique_ptr<SaveInfo> save = client->GetSave(77, 0);
	ASSERT_TRUE(save) << client->GetLastError();
	ExpectFullRecord(*save);
	// A date of 0 means no particular version and leaves the Date parameter out; the 2000 below is
	// sent.
	EXPECT_EQ(OnlyRequest().target, "/Browse/View.json?ID=77");

	LogIn();
	service.Answer({{"/Browse/View.json", 200, fullRecord}});
	BrokerCatcher catcher(broker);
	broker.Submit(client->GetSaveAsync(77, 2000), &catcher, 3);
	catcher.Await();
	ASSERT_TRUE(catcher.ready);
	const std::unique_ptr<SaveInfo> delivered = catcher.result.Take<SaveInfo>();
	ASSERT_TRUE(delivered);
	ExpectFullRecord(*delivered);
	EXPECT_EQ(OnlyRequest().target, "/Browse/View.json?ID=77&Date=2000");
}

TEST_F(BrowseTest, AMissingSaveGivesNothingAndTheBareStatusText)
{
	// The 404 reply has a readable body with an ID in it, to show that the status decides and the
	// body is ignored. GetSave reports the bare status text, GetSaveData the longer form with the
	// code.
	service.Answer({{"/Browse/View.json", 404, "{\"ID\": 1}"}, {"/42.czv", 404, "missing"}});
	EXPECT_EQ(client->GetSave(42, 0), nullptr);
	EXPECT_EQ(client->GetLastError(), "Not Found");
	EXPECT_TRUE(client->GetSaveData(42, 0).empty());
	EXPECT_EQ(client->GetLastError(), "HTTP Error 404: Not Found");

	// One unreadable field loses the whole save here; there is no partial result as in a search.
	service.Answer({{"/Browse/View.json", 200, "{\"ID\": \"x\"}"}});
	EXPECT_EQ(client->GetSave(42, 0), nullptr);
	EXPECT_EQ(client->GetLastError().rfind("Could not read response: ", 0), 0u);

	service.Answer({{"/Browse/View.json", 404, "{}"}});
	BrokerCatcher catcher(broker);
	broker.Submit(client->GetSaveAsync(42, 0), &catcher, 0);
	catcher.Await();
	// Await returns on success and failure alike, so the flag has to be checked.
	EXPECT_TRUE(catcher.failed);
}

TEST_F(BrowseTest, SaveDataComesFromTheStaticHostUnsignedAndWhole)
{
	LogIn();
	// The length is given because the data has a zero byte in it, where a plain C string would
	// end. The 0xff and the line ending would show up any handling of the reply as text.
	std::string data("OZV1\0\x01\xff\r\n", 9);
	service.Answer({{"/42_7.czv", 200, data}, {"/43.czv", 200, data, true}});
	EXPECT_EQ(client->GetSaveData(42, 7), std::vector<unsigned char>(data.begin(), data.end()));
	// ID and date are joined by an underscore, and a date of 0 leaves only the ID, as in /43.czv.
	Request request = OnlyRequest();
	EXPECT_EQ(request.target, "/42_7.czv");
	ExpectUnsigned(request);

	service.Answer({{"/43.czv", 200, data, true}});
	BrokerCatcher catcher(broker);
	broker.Submit(client->GetSaveDataAsync(43, 0), &catcher, 0);
	catcher.Await();
	ASSERT_TRUE(catcher.ready);
	const auto bytes = catcher.result.Take<std::vector<unsigned char>>();
	ASSERT_TRUE(bytes);
	EXPECT_EQ(*bytes, std::vector<unsigned char>(data.begin(), data.end()));
	request = OnlyRequest();
	EXPECT_EQ(request.target, "/43.czv");
	ExpectUnsigned(request);
}

// The parsers run on the broker's worker; here they are given replies directly.
RequestResult Parse(std::unique_ptr<RequestBroker::Request> request, const std::string &body)
{
	// The cast to a reference throws if the request is of another type, which fails the test
	// instead of using a bad pointer. The request is destroyed when Parse returns, so the result
	// has to stand on its own.
	auto &api = dynamic_cast<APIRequest &>(*request);
	return api.Parser->ProcessResponse(reinterpret_cast<const unsigned char *>(body.c_str()), int(body.size()));
}

using Comments = std::vector<std::unique_ptr<SaveComment>>;

TEST_F(BrowseTest, CommentsKeepTheirOrderAndReadTheAuthorsIDFromTextOrNumber)
{
	// The ID is accepted as 17 or "17". Text that is no number, such as "bob", gives 0 without
	// losing the comment, and a missing FormattedUsername reads as empty.
	RequestResult result = Parse(client->GetCommentsAsync(1, 0, 20), R"([
		{"UserID": 17, "Username": "ann", "FormattedUsername": "Ann", "Text": "First!"},
		{"UserID": "17", "Username": "ann", "FormattedUsername": "Ann", "Text": "Again"},
		{"UserID": "bob", "Username": "bob", "Text": "Hi"}])");
	const std::unique_ptr<Comments> comments = result.Take<Comments>();
	ASSERT_TRUE(comments);
	ASSERT_EQ(comments->size(), 3u);
	EXPECT_EQ((*comments)[0]->authorID, 17);
	EXPECT_EQ((*comments)[0]->authorName, "ann");
	EXPECT_EQ((*comments)[0]->authorNameFormatted, "Ann");
	EXPECT_EQ((*comments)[0]->comment, "First!");
	EXPECT_EQ((*comments)[1]->authorID, 17);
	EXPECT_EQ((*comments)[1]->comment, "Again");
	EXPECT_EQ((*comments)[2]->authorID, 0);
	EXPECT_EQ((*comments)[2]->authorNameFormatted, "");
}

TEST_F(BrowseTest, TheServicesOwnAccountsStandOutInTheCommentsByTheirExactNameOnly)
{
	RequestResult result = Parse(client->GetCommentsAsync(1, 0, 20), R"([
		{"Username": "quazelbox", "FormattedUsername": "Quazelbox", "Text": "News"},
		{"Username": "mods", "FormattedUsername": "QuazelboxModerators", "Text": "Rules"},
		{"Username": "fan", "FormattedUsername": "QuazelboxFan", "Text": "Hi"},
		{"Username": "copy", "FormattedUsername": "xQuazelbox", "Text": "Me too"}])");
	const std::unique_ptr<Comments> comments = result.Take<Comments>();
	ASSERT_TRUE(comments);
	ASSERT_EQ(comments->size(), 4u);
	// The mark is the byte 8 and a letter t, put before the formatted name only; authorName stays
	// as sent. The whole formatted name has to match, so one with text added at the end or the
	// front gets no mark. The account "mods" shows that the plain username is not what is
	// compared.
	EXPECT_EQ((*comments)[0]->authorNameFormatted, "\x08tQuazelbox");
	EXPECT_EQ((*comments)[0]->authorName, "quazelbox");
	EXPECT_EQ((*comments)[1]->authorNameFormatted, "\x08tQuazelboxModerators");
	EXPECT_EQ((*comments)[2]->authorNameFormatted, "QuazelboxFan");
	EXPECT_EQ((*comments)[3]->authorNameFormatted, "xQuazelbox");
}

TEST_F(BrowseTest, AnEmptyCommentPageIsAPageAndAMalformedOneIsNone)
{
	// A value with nothing to walk through gives an empty page, which is not null.
	for (const char *empty : {"[]", "{}", "5", "\"text\""}) {
		RequestResult result = Parse(client->GetCommentsAsync(1, 0, 20), empty);
		const std::unique_ptr<Comments> comments = result.Take<Comments>();
		ASSERT_TRUE(comments) << empty;
		EXPECT_TRUE(comments->empty()) << empty;
	}
	// A single bad entry loses the whole page, even the good comment before it, whereas a search
	// keeps what it has read.
	for (const char *broken : {R"({"a": 1})", "[1]", R"([{"Text": "ok"}, [2]])", R"([{"Text": {}}])", "nope"})
		EXPECT_FALSE(Parse(client->GetCommentsAsync(1, 0, 20), broken)) << broken;
}

TEST_F(BrowseTest, ACommentPageArrivesThroughTheBroker)
{
	service.Answer({{"/Browse/Comments.json", 200, "[]"}});
	BrokerCatcher catcher(broker);
	// The arguments are the save, the start and the count, in the order of the target below.
	broker.Submit(client->GetCommentsAsync(9, 40, 20), &catcher, 0);
	catcher.Await();
	ASSERT_TRUE(catcher.ready);
	const std::unique_ptr<Comments> comments = catcher.result.Take<Comments>();
	ASSERT_TRUE(comments);
	EXPECT_TRUE(comments->empty());
	EXPECT_EQ(OnlyRequest().target, "/Browse/Comments.json?ID=9&Start=40&Count=20");
}
} // namespace
