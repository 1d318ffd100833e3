/*
 * Checks the requests that Client's voting, publishing, tagging and similar calls send, and what
 * it makes of the replies. One table of actions drives two tests: with a user set, a row must
 * succeed and send exactly the request it lists; with no user, it must fail before a request goes
 * out. Two more tests feed refusals and tag lists to the same calls and look at the result and
 * GetLastError. The reply has to be set with service.Answer before the client call that will fetch
 * it.
 */
#include "ServiceTest.h"

#include <functional>

namespace
{
using SaveActionsTest = ServiceTest;
using Parts = std::vector<std::pair<std::string, std::string>>;

struct ActionCase
{
	const char *what;
	// Brings calls with different return types down to one bool, so a single loop can run them.
	std::function<bool(Client &)> call; // true on success
	// Without the query, whereas target below is the whole request line path with its query.
	const char *path;                   // where the service answers
	std::string reply;
	const char *method;
	std::string target;
	Parts parts;
};

// For the calls that return a CallResult; the two tag calls return an optional and test has_value
// instead.
bool Succeeds(Client::CallResult result)
{
	return result == Client::OK;
}

std::vector<ActionCase> EveryAction()
{
	// One NUL byte. The count constructor is needed because a string made from the literal "\0"
	// would stop at its terminator and be empty.
	const std::string publishFlag(1, '\0');
	// Vote sends Up for 1 but Down for both -1 and 0. Tag text is percent-encoded, so the & in
	// "x&y" arrives as %26 and cannot start a new parameter, while form parts carry their text
	// unescaped, line break included. The session key key-9 appears in the query of the save and
	// tag rows, but not in the votes or the comment.
	return {
	    {"vote up",
	     [](Client &c) { return Succeeds(c.Vote(42, 1)); },
	     "/Vote.api",
	     "OK",
	     "POST",
	     "/Vote.api",
	     {{"ID", "42"}, {"Action", "Up"}}},
	    {"vote down",
	     [](Client &c) { return Succeeds(c.Vote(42, -1)); },
	     "/Vote.api",
	     "OK",
	     "POST",
	     "/Vote.api",
	     {{"ID", "42"}, {"Action", "Down"}}},
	    {"vote zero",
	     [](Client &c) { return Succeeds(c.Vote(42, 0)); },
	     "/Vote.api",
	     "OK",
	     "POST",
	     "/Vote.api",
	     {{"ID", "42"}, {"Action", "Down"}}},
	    {"delete",
	     [](Client &c) { return Succeeds(c.DeleteSave(42)); },
	     "/Browse/Delete.json",
	     "{\"Status\": 1}",
	     "GET",
	     "/Browse/Delete.json?ID=42&Mode=Delete&Key=key-9",
	     {}},
	    {"unpublish",
	     [](Client &c) { return Succeeds(c.UnpublishSave(42)); },
	     "/Browse/Delete.json",
	     "{\"Status\": 1}",
	     "GET",
	     "/Browse/Delete.json?ID=42&Mode=Unpublish&Key=key-9",
	     {}},
	    {"publish",
	     [](Client &c) { return Succeeds(c.PublishSave(42)); },
	     "/Browse/View.json",
	     "{\"Status\": 1}",
	     "POST",
	     "/Browse/View.json?ID=42&Key=key-9",
	     {{"ActionPublish", publishFlag}}},
	    {"favourite",
	     [](Client &c) { return Succeeds(c.FavouriteSave(42, true)); },
	     "/Browse/Favourite.json",
	     "{\"Status\": 1}",
	     "GET",
	     "/Browse/Favourite.json?ID=42&Key=key-9",
	     {}},
	    {"unfavourite",
	     [](Client &c) { return Succeeds(c.FavouriteSave(42, false)); },
	     "/Browse/Favourite.json",
	     "{\"Status\": 1}",
	     "GET",
	     "/Browse/Favourite.json?ID=42&Key=key-9&Mode=Remove",
	     {}},
	    {"report",
	     [](Client &c) { return Succeeds(c.ReportSave(42, "copied from\r\nelsewhere")); },
	     "/Browse/Report.json",
	     "{\"Status\": 1}",
	     "POST",
	     "/Browse/Report.json?ID=42&Key=key-9",
	     {{"Reason", "copied from\r\nelsewhere"}}},
	    {"comment",
	     [](Client &c) { return Succeeds(c.AddComment(-3, "Nice work")); },
	     "/Browse/Comments.json",
	     "{\"Status\": 1}",
	     "POST",
	     "/Browse/Comments.json?ID=-3",
	     {{"Comment", "Nice work"}}},
	    {"add tag",
	     [](Client &c) { return c.AddTag(42, "a b").has_value(); },
	     "/Browse/EditTag.json",
	     "{\"Status\": 1, \"Tags\": []}",
	     "GET",
	     "/Browse/EditTag.json?Op=add&ID=42&Tag=a%20b&Key=key-9",
	     {}},
	    {"remove tag",
	     [](Client &c) { return c.RemoveTag(42, "x&y").has_value(); },
	     "/Browse/EditTag.json",
	     "{\"Status\": 1}",
	     "GET",
	     "/Browse/EditTag.json?Op=delete&ID=42&Tag=x%26y&Key=key-9",
	     {}},
	};
}

TEST_F(SaveActionsTest, EachActionSendsItsRequestSignedByTheUser)
{
	LogIn();
	for (const ActionCase &action : EveryAction()) {
		service.Answer({{action.path, 200, action.reply}});
		EXPECT_TRUE(action.call(*client)) << action.what << ": " << client->GetLastError();
		// OnlyRequest expects a single entry, so the loop depends on requests of earlier rounds no
		// longer being in the service's record.
		const Request request = OnlyRequest();
		EXPECT_EQ(request.method, action.method) << action.what;
		EXPECT_EQ(request.target, action.target) << action.what;
		ExpectSignedBy7(request);
		// ASSERT, not EXPECT: a missing part must end the test here, or the loop below would index
		// past the end of request.parts.
		ASSERT_EQ(request.parts.size(), action.parts.size()) << action.what;
		for (size_t i = 0; i < action.parts.size(); i++) {
			EXPECT_EQ(request.parts[i].name, action.parts[i].first) << action.what;
			EXPECT_EQ(request.parts[i].data, action.parts[i].second) << action.what;
		}
	}
}

// The service stands ready with a good reply for each row, so the failure can only come from the
// client's own check for a user.
TEST_F(SaveActionsTest, NobodyLoggedInSendsNothing)
{
	for (const ActionCase &action : EveryAction()) {
		service.Answer({{action.path, 200, action.reply}});
		EXPECT_FALSE(action.call(*client)) << action.what;
		EXPECT_EQ(client->GetLastError(), "Not authenticated") << action.what;
		EXPECT_TRUE(service.Received().empty()) << action.what;
	}
}

TEST_F(SaveActionsTest, TheServicesRefusalBecomesTheLastError)
{
	LogIn();
	// Three ways to be refused: plain text that is not OK becomes the error itself, a Status of 0
	// without an Error gets a stock text, and a 403 is reported by its code, although the body
	// "{}" would pass with a 200.
	service.Answer({{"/Vote.api", 200, "You already voted"},
	                {"/Browse/Report.json", 200, "{\"Status\": 0}"},
	                {"/Browse/Delete.json", 403, "{}"}});
	EXPECT_EQ(client->Vote(1, 1), Client::Failed);
	EXPECT_EQ(client->GetLastError(), "You already voted");
	EXPECT_EQ(client->ReportSave(1, "r"), Client::Failed);
	EXPECT_EQ(client->GetLastError(), "Unspecified Error");
	EXPECT_EQ(client->DeleteSave(1), Client::Failed);
	EXPECT_EQ(client->GetLastError(), "HTTP Error 403: Forbidden");
}

TEST_F(SaveActionsTest, ATagEditGivesTheTagsTheServiceNowHolds)
{
	LogIn();
	// The names are deliberately out of alphabetical order: the result must keep the order of the
	// reply.
	service.Answer({{"/Browse/EditTag.json", 200, R"({"Status": 1, "Tags": ["zeta", "alpha", "mid"]})"}});
	EXPECT_EQ(client->AddTag(5, "mid"), (std::vector<std::string>{"zeta", "alpha", "mid"}));

	// A successful reply without Tags means an empty list; nullopt is kept for failure.
	service.Answer({{"/Browse/EditTag.json", 200, R"({"Status": 1})"}});
	EXPECT_EQ(client->RemoveTag(5, "mid"), std::vector<std::string>{});

	service.Answer({{"/Browse/EditTag.json", 200, R"({"Status": 0, "Error": "Tag is banned"})"}});
	EXPECT_EQ(client->AddTag(5, "bad"), std::nullopt);
	EXPECT_EQ(client->GetLastError(), "Tag is banned");

	// Neither text has a Status, which alone would count as success, so it is the shape of Tags
	// that makes these fail.
	for (const char *broken : {R"({"Tags": {"a": "b"}})", R"({"Tags": [["nested"]]})"}) {
		service.Answer({{"/Browse/EditTag.json", 200, broken}});
		EXPECT_EQ(client->AddTag(5, "t"), std::nullopt) << broken;
		// rfind with position 0 can match only at the start, so this tests the prefix and leaves
		// the parser's own wording open.
		EXPECT_EQ(client->GetLastError().rfind("Could not read response: ", 0), 0u) << broken;
	}
}
} // namespace
