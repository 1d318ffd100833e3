/*
 * Plays canned replies to the client's account calls and checks both what went out on the wire and
 * what the caller got back. Login runs directly and returns its verdict, with the user filled in
 * or reset. Profile reads and updates are instead built as requests, submitted to the fixture's
 * broker and collected by a catcher. In both cases the reply has to be scripted with
 * service.Answer before the call that uses it.
 */
#include "BrokerCatcher.h"
#include "ServiceTest.h"
#include "client/ClientListener.h"
#include "client/UserInfo.h"

namespace
{
// Flattens each notification to "first|second" in order of arrival, so that one vector comparison
// checks texts, links, count and order together.
class Notes : public ClientListener
{
public:
	void NotifyNewNotification(Client &, const std::pair<std::string, std::string> &note) override
	{
		heard.push_back(note.first + "|" + note.second);
	}
	std::vector<std::string> heard;
};

class WebApiAccountTest : public ServiceTest
{
protected:
	// The broker is shut down before the base fixture takes down its own part, because the
	// requests handed to the broker were made by that fixture's client.
	void TearDown() override
	{
		broker.Shutdown();
		ServiceTest::TearDown();
	}

	// Submits the request and waits for the broker's answer.
	void Run(std::unique_ptr<RequestBroker::Request> request, BrokerCatcher &catcher)
	{
		// The request changes owner here, while the catcher is only lent by address. It must
		// therefore outlive the exchange, and waiting before the return keeps the caller from
		// dropping it too early.
		broker.Submit(std::move(request), &catcher, 0);
		catcher.Await();
	}

	RequestBroker broker;
};

TEST_F(WebApiAccountTest, ALoginSendsTheNameAndADigestAndFillsTheUserFromTheReply)
{
	service.Answer({{"/Login.json", 200,
	                 R"({"Status": 1, "UserID": 42, "SessionID": "s1", "SessionKey": "k1", "Elevation": "Mod",
	                     "Notifications": [{"Text": "first", "Link": "/a"}, {"Text": "second", "Link": "/b"}]})"}});
	Notes notes;
	client->AddListener(&notes);
	// The user starts with another ID, name and session, so the checks below prove that a login
	// overwrites old values and does not merely fill empty ones.
	User user(5, "old");
	user.SessionID = "stale";
	ASSERT_EQ(client->Login("bob", "", user), Client::OK) << client->GetLastError();

	EXPECT_EQ(user.UserID, 42);
	EXPECT_EQ(user.Username, "bob");
	EXPECT_EQ(user.SessionID, "s1");
	EXPECT_EQ(user.SessionKey, "k1");
	EXPECT_EQ(user.UserElevation, User::ElevationModerator);
	EXPECT_EQ(notes.heard, (std::vector<std::string>{"first|/a", "second|/b"}));
	EXPECT_EQ(client->GetAuthUser().UserID, 0) << "the caller decides whom to log in";

	const Request request = OnlyRequest();
	EXPECT_EQ(request.method, "POST");
	EXPECT_EQ(request.target, "/Login.json");
	ExpectUnsigned(request);
	ASSERT_EQ(request.parts.size(), 2u);
	EXPECT_EQ(request.parts[0].name, "Username");
	EXPECT_EQ(request.parts[0].data, "bob");
	// The digest of "bob-" and the digest of no bytes: an empty password is still hashed.
	EXPECT_EQ(request.parts[1].name, "Hash");
	EXPECT_EQ(request.parts[1].data, "8f60a14750599c33d177d2e31037e0b5");
	// The listener is a local registered by address and the client belongs to the fixture, so it
	// is taken out before it goes out of scope.
	client->RemoveListener(&notes);
}

TEST_F(WebApiAccountTest, ThePasswordNeverLeavesTheGame)
{
	// There is no "Status" in this reply and the login still counts as good; a profile update,
	// tested further down, is refused without one.
	service.Answer({{"/Login.json", 200, R"({"UserID": 3, "SessionID": "s"})"}});
	User user(0, "");
	ASSERT_EQ(client->Login("Zoë", "hunter 2", user), Client::OK) << client->GetLastError();
	const Request request = OnlyRequest();
	ASSERT_EQ(request.parts.size(), 2u);
	EXPECT_EQ(request.parts[0].data, "Zoë");
	// With exactly two parts, a name and this digest, the form has no room for the password
	// itself. The loop below rules out the headers as well.
	EXPECT_EQ(request.parts[1].data, "db95cbef6f6c66789b3dffda26b708e2");
	for (const auto &[name, value] : request.headers)
		EXPECT_EQ(value.find("hunter"), std::string::npos) << name;
}

TEST_F(WebApiAccountTest, OnlyTheExactRankNamesRaiseTheUser)
{
	// The ranks are JSON fragments with their own quotes, so that null can stand in the reply
	// unquoted. Pasted in, the second case ends in "Elevation": "Mod"}. A rank in other letters or
	// longer wording does not fail the login; it only leaves the user without elevation.
	const std::pair<const char *, User::Elevation> cases[] = {{"\"Admin\"", User::ElevationAdmin},
	                                                          {"\"Mod\"", User::ElevationModerator},
	                                                          {"\"admin\"", User::ElevationNone},
	                                                          {"\"Moderator\"", User::ElevationNone},
	                                                          {"null", User::ElevationNone}};
	for (const auto &[rank, elevation] : cases) {
		service.Answer(
		    {{"/Login.json", 200, std::string(R"({"UserID": 3, "SessionID": "s", "Elevation": )") + rank + "}"}});
		User user(0, "");
		ASSERT_EQ(client->Login("bob", "pw", user), Client::OK) << client->GetLastError();
		EXPECT_EQ(user.UserElevation, elevation) << rank;
	}
}

TEST_F(WebApiAccountTest, AFailedLoginLeavesTheUserResetAndSaysWhy)
{
	struct Case
	{
		Reply reply;
		std::string error; // a prefix when it ends in ": "
	};
	// Covers a refusal with the service's own text, replies of the wrong shape and plain HTTP
	// errors. An ID sent as the string "42" is refused although it holds digits. In the case with
	// "admin", the rank is not what fails, since the test above accepts it; the number for the
	// notifications and the object for the key are of the wrong type.
	const Case cases[] = {
	    {{"/Login.json", 200, R"({"Status": 0, "Error": "Wrong password"})"}, "Wrong password"},
	    {{"/Login.json", 200, R"({"Status": 1, "UserID": "42", "SessionID": "s"})"}, "Could not read response: "},
	    // A reply that grants no session is no login.
	    {{"/Login.json", 200, R"({"Status": 1, "UserID": 0, "SessionID": "s"})"}, "Could not read response: "},
	    {{"/Login.json", 200, R"({"Status": 1, "UserID": 9, "SessionID": ""})"}, "Could not read response: "},
	    {{"/Login.json", 200, R"({"UserID": 9, "SessionID": "s", "Elevation": "admin", "Notifications": 5,
	      "SessionKey": {}})"},
	     "Could not read response: "},
	    {{"/Login.json", 302, "", false, true}, "Could not read response: "},
	    {{"/Login.json", 500, "oops"}, "HTTP Error 500: Internal Server Error"},
	};
	for (const Case &test : cases) {
		service.Answer({test.reply});
		// Filled in anew for every case, so that a failure which left the user alone would show up
		// as 5, "someone" and "old".
		User user(5, "someone");
		user.SessionID = "old";
		user.SessionKey = "old";
		EXPECT_EQ(client->Login("bob", "pw", user), Client::Failed) << test.reply.body;
		const std::string error = client->GetLastError();
		// Only the fixed prefix is compared for unreadable replies, as the detail after it varies
		// with the reply. Reading the last character needs a non-empty text, so every case must
		// name an error.
		if (test.error.back() == ' ')
			EXPECT_EQ(error.compare(0, test.error.size(), test.error), 0) << error;
		else
			EXPECT_EQ(error, test.error);
		EXPECT_EQ(user.UserID, 0);
		EXPECT_EQ(user.Username, "");
		EXPECT_EQ(user.SessionID, "");
		EXPECT_EQ(user.SessionKey, "");
	}
}

TEST_F(WebApiAccountTest, NotificationsOfALoginThatGrantsNoSessionStillArrive)
{
	service.Answer(
	    {{"/Login.json", 200, R"({"UserID": 0, "Notifications": [{"Text": "Maintenance", "Link": "/m"}]})"}});
	Notes notes;
	client->AddListener(&notes);
	User user(0, "");
	EXPECT_EQ(client->Login("bob", "pw", user), Client::Failed);
	// The session is refused because the ID is 0, yet the notice has been passed on: delivery does
	// not depend on the outcome of the login.
	EXPECT_EQ(notes.heard, std::vector<std::string>{"Maintenance|/m"});
	client->RemoveListener(&notes);
}

TEST_F(WebApiAccountTest, AProfileArrivesReadFromItsReply)
{
	service.Answer({{"/User.json", 200,
	                 R"({"User": {"ID": 12, "Age": 30, "Username": "ann lee", "Biography": "Builds clocks",
	                     "Location": "Here", "Website": "w", "Saves": {"Count": 4, "AverageScore": 4.7,
	                     "HighestScore": 99}, "Forum": {"Topics": 2, "Replies": 8, "Reputation": -1}}})"}});
	BrokerCatcher catcher(broker);
	Run(client->GetUserInfoAsync("ann lee"), catcher);
	ASSERT_TRUE(catcher.ready);
	// Take hands the profile over to the test; the null check after it guards the reads that
	// follow.
	const std::unique_ptr<UserInfo> info = catcher.result.Take<UserInfo>();
	ASSERT_TRUE(info);
	EXPECT_EQ(info->UserID, 12);
	EXPECT_EQ(info->Age, 30);
	EXPECT_EQ(info->Username, "ann lee");
	EXPECT_EQ(info->Biography, "Builds clocks");
	EXPECT_EQ(info->Location, "Here");
	EXPECT_EQ(info->Website, "w");
	EXPECT_EQ(info->SaveCount, 4);
	EXPECT_EQ(info->AverageScore, 4.0f) << "the service's figure is cut to a whole number";
	EXPECT_EQ(info->HighestScore, 99);
	EXPECT_EQ(info->TopicCount, 2);
	EXPECT_EQ(info->TopicReplies, 8);
	EXPECT_EQ(info->Reputation, -1);
	// The space in the name has to be escaped, or it would end the target early on the request
	// line.
	EXPECT_EQ(OnlyRequest().target, "/User.json?Name=ann%20lee");
}

TEST_F(WebApiAccountTest, AProfileWithoutSavesReadsZeroesAndABrokenOneFails)
{
	// Neither "Saves" nor "Forum" is present. Missing groups are allowed and read as zero, whereas
	// a field of the wrong type, as in the loop below, fails the whole profile.
	service.Answer({{"/User.json", 200, R"({"User": {"ID": 1, "Username": "x"}})"}});
	BrokerCatcher catcher(broker);
	Run(client->GetUserInfoAsync("x"), catcher);
	ASSERT_TRUE(catcher.ready);
	const std::unique_ptr<UserInfo> info = catcher.result.Take<UserInfo>();
	ASSERT_TRUE(info);
	EXPECT_EQ(info->SaveCount, 0);
	EXPECT_EQ(info->AverageScore, 0.0f);
	EXPECT_EQ(info->HighestScore, 0);

	// Three ways to be broken: an ID that is no number, valid JSON that is no object, and text
	// that is no JSON.
	for (const char *body : {R"({"User": {"ID": "one"}})", "[1]", "not json"}) {
		service.Answer({{"/User.json", 200, body}});
		// A new catcher for each reply keeps the flags of one round out of the checks of the next.
		BrokerCatcher refused(broker);
		Run(client->GetUserInfoAsync("x"), refused);
		EXPECT_TRUE(refused.failed) << body;
		EXPECT_FALSE(refused.ready) << body;
	}
}

TEST_F(WebApiAccountTest, AProfileUpdateSucceedsOnlyWhenTheServiceSaysStatusOne)
{
	UserInfo info;
	info.Biography = "Likes & lava";
	info.Location = "Mars";
	struct Case
	{
		std::string body;
		bool delivered;
	};
	// A missing status and a body that is not JSON count as refusals just like status 0, even
	// though the HTTP status is 200 throughout.
	for (const Case &test :
	     {Case{R"({"Status": 1})", true}, Case{R"({"Status": 0})", false}, Case{"{}", false}, Case{"OK", false}}) {
		service.Answer({{"/Profile.json", 200, test.body}});
		BrokerCatcher catcher(broker);
		Run(client->SaveUserInfoAsync(info), catcher);
		EXPECT_EQ(catcher.ready, test.delivered) << test.body;
		EXPECT_EQ(catcher.failed, !test.delivered) << test.body;
		// An update has no data to return, so success is delivered as a bare mark; a refused one
		// must not carry it.
		EXPECT_EQ(catcher.result.IsMark(), test.delivered);
		const Request request = OnlyRequest();
		EXPECT_EQ(request.method, "POST");
		EXPECT_EQ(request.target, "/Profile.json");
		ASSERT_EQ(request.parts.size(), 2u);
		EXPECT_EQ(request.parts[0].name, "Biography");
		// The ampersand arrives as typed, since multipart form data needs no escaping of it.
		EXPECT_EQ(request.parts[0].data, "Likes & lava");
		EXPECT_EQ(request.parts[1].name, "Location");
		EXPECT_EQ(request.parts[1].data, "Mars");
	}
}
} // namespace
