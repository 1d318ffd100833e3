/*
 * Follows the client's start-up check from Initialise through repeated ticks to the point where
 * both replies have been dealt with. One request goes to the main service, which judges the
 * session, and one to the update server, which supplies the message of the day and the update
 * offers; notifications may come from either. A listener logs what the client announces, and the
 * tests compare that log with the client's state. They also cover malformed, slow and absent
 * services, and shutdown while a check is pending. Where a test needs a client in a new state, it
 * replaces the one made by SetUp.
 */
#include "ServiceTest.h"
#include "client/ClientListener.h"

#include <chrono>
#include <thread>

namespace
{
// Turns each notification into one line of text, such as "note one|/1", so a test can check kind,
// content and order with plain string comparisons.
class Heard : public ClientListener
{
public:
	void NotifyUpdateAvailable(Client &) override { log.push_back("update"); }
	void NotifyAuthUserChanged(Client &client) override { log.push_back("user " + client.GetAuthUser().Username); }
	void NotifyMessageOfTheDay(Client &client) override { log.push_back("motd " + client.GetMessageOfTheDay()); }
	void NotifyNewNotification(Client &, const std::pair<std::string, std::string> &note) override
	{
		log.push_back("note " + note.first + "|" + note.second);
	}
	std::vector<std::string> log;
};

class StartupTest : public ServiceTest
{
protected:
	// Starts the client as the game does and ticks, as the frame loop does, until both
	// start-up replies are read. Returns the longest tick.
	std::chrono::milliseconds StartAndSettle()
	{
		client->Initialise("");
		return Settle();
	}

	// Ticks until both start-up replies are read; the longest tick.
	std::chrono::milliseconds Settle()
	{
		// The listener joins after Initialise and leaves before the return, so the log holds only
		// what was announced during these ticks, not the earlier LogIn.
		client->AddListener(&heard);
		std::chrono::milliseconds longest{0};
		// Keeps a check that never finishes from hanging the whole test run.
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
		while (!client->StartupCheckDone()) {
			EXPECT_LT(std::chrono::steady_clock::now(), deadline);
			// EXPECT_LT records the failure but does not leave the loop, so the break is needed as
			// well.
			if (std::chrono::steady_clock::now() > deadline)
				break;
			const auto before = std::chrono::steady_clock::now();
			client->Tick();
			longest = std::max(longest, std::chrono::duration_cast<std::chrono::milliseconds>(
			                                std::chrono::steady_clock::now() - before));
			// Outside the measured span, so the pause does not count towards the longest tick.
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		client->RemoveListener(&heard);
		return longest;
	}

	// Both replies get the same status; a test that needs them to differ in more than their text
	// calls service.Answer itself.
	void Answer(const std::string &primary, const std::string &updates, int status = 200)
	{
		service.Answer({{"/Startup.json", status, primary}, {"/QZB/Startup.json", status, updates}});
	}

	void TearDown() override
	{
		// Destroys the client while the broker is still up. Left to the fixture's destructor, it
		// would outlive both the broker's shutdown and the base TearDown.
		client.reset();
		RequestBroker::Ref().Shutdown();
		ServiceTest::TearDown();
	}

	Heard heard;
};

TEST_F(StartupTest, TheNewestOfferWinsBySnapshotThenStableThenBeta)
{
	struct Case
	{
		std::string updates;
		bool offered;
		UpdateInfo::BuildType type;
		// A snapshot is identified by time and leaves build at 0; stable and beta offers do the
		// reverse.
		int build, time;
		std::string file;
	};
	// The kind decides before the number: stable build 400 beats beta build 500. An offer that is
	// not newer drops out first, so in the second row stable 332 is passed over and beta 333 is
	// taken. Likewise snapshot 1 is not offered, while snapshot 2 is.
	const Case cases[] = {
	    {R"({"Stable": {"Major": 93, "Minor": 0, "Build": 333, "File": "/s", "Changelog": "c"},
	        "Snapshot": {"Snapshot": 5, "File": "/snap", "Changelog": "n"}})",
	     true, UpdateInfo::Snapshot, 0, 5, "/snap"},
	    {R"({"Stable": {"Build": 332, "File": "/s"}, "Beta": {"Major": 92, "Minor": 2, "Build": 333, "File": "/b"}})",
	     true, UpdateInfo::Beta, 333, 0, "/b"},
	    {R"({"Stable": {"Major": 94, "Minor": 1, "Build": 400, "File": "/s"}, "Beta": {"Build": 500, "File": "/b"}})",
	     true, UpdateInfo::Stable, 400, 0, "/s"},
	    {R"({"Snapshot": {"Snapshot": 1, "File": "/old"}})", false, UpdateInfo::Stable, 0, 0, ""},
	    {R"({"Snapshot": {"Snapshot": 2, "File": "/new"}})", true, UpdateInfo::Snapshot, 0, 2, "/new"},
	    {"null", false, UpdateInfo::Stable, 0, 0, ""},
	};
	for (const Case &test : cases) {
		// A fresh client for each row, since an offer kept from the row before would spoil those
		// that expect none.
		client = std::make_unique<Client>();
		heard.log.clear();
		Answer(R"({"Session": true})", "{\"MessageOfTheDay\": \"hi\", \"Updates\": " + test.updates + "}");
		StartAndSettle();
		const UpdateInfo info = client->GetUpdateInfo();
		EXPECT_EQ(std::count(heard.log.begin(), heard.log.end(), "update"), test.offered ? 1 : 0) << test.updates;
		EXPECT_EQ(info.Type, test.type) << test.updates;
		EXPECT_EQ(info.Build, test.build) << test.updates;
		EXPECT_EQ(info.Time, test.time) << test.updates;
		EXPECT_EQ(info.File, test.file) << test.updates;
		EXPECT_EQ(client->GetMessageOfTheDay(), "hi");
	}
}

TEST_F(StartupTest, AStableOfferCarriesItsVersion)
{
	Answer("{}",
	       R"({"Updates": {"Stable": {"Major": 93, "Minor": 4, "Build": 340, "File": "/f", "Changelog": "Fixes"}}})");
	StartAndSettle();
	const UpdateInfo info = client->GetUpdateInfo();
	EXPECT_EQ(info.Major, 93);
	EXPECT_EQ(info.Minor, 4);
	EXPECT_EQ(info.Build, 340);
	EXPECT_EQ(info.Changelog, "Fixes");
	// Time belongs to snapshots, so a stable offer must leave it at zero.
	EXPECT_EQ(info.Time, 0);
}

TEST_F(StartupTest, TheMainServiceChecksTheSessionAndTheUpdateServerSaysTheRest)
{
	LogIn();
	// Both replies carry a message of the day, but only the update server's may be shown; the
	// notifications of both are kept.
	Answer(R"({"Session": true, "MessageOfTheDay": "not this one",
	           "Notifications": [{"Text": "one", "Link": "/1"}, {"Text": "two", "Link": "/2"}]})",
	       R"({"MessageOfTheDay": "Welcome", "Notifications": [{"Text": "three", "Link": "/3"}]})");
	heard.log.clear();
	StartAndSettle();
	EXPECT_EQ(client->GetAuthUser().UserID, 7);
	EXPECT_EQ(client->GetMessageOfTheDay(), "Welcome");
	std::vector<std::string> notes;
	for (const std::string &entry : heard.log)
		if (entry.rfind("note ", 0) == 0)
			notes.push_back(entry);
	// The two replies may come in either order; within each, the order is kept.
	const auto one = std::find(notes.begin(), notes.end(), "note one|/1");
	const auto two = std::find(notes.begin(), notes.end(), "note two|/2");
	EXPECT_EQ(notes.size(), 3u);
	EXPECT_LT(one, two);
	EXPECT_NE(std::find(notes.begin(), notes.end(), "note three|/3"), notes.end());

	// The session goes only to the main service; the update server hears the name.
	for (const Request &request : service.Received()) {
		// The two requests are told apart by target, as they may arrive in either order.
		if (request.target == "/Startup.json") {
			ExpectSignedBy7(request);
			EXPECT_FALSE(request.HasHeader("X-Auth-User"));
		} else {
			EXPECT_EQ(request.target, "/QZB/Startup.json");
			EXPECT_EQ(request.Header("X-Auth-User"), "alice");
			EXPECT_FALSE(request.HasHeader("X-Auth-Session-Key"));
			EXPECT_FALSE(request.HasHeader("X-Auth-User-Id"));
		}
	}
}

TEST_F(StartupTest, AnExpiredSessionLogsOutOnlyTheUserItWasSentFor)
{
	// A reply that lacks Session altogether logs the user out just as an explicit false does.
	for (const char *reply : {R"({"Session": false})", "{}"}) {
		client = std::make_unique<Client>();
		LogIn();
		Answer(reply, "{}");
		StartAndSettle();
		EXPECT_EQ(client->GetAuthUser().UserID, 0) << reply;
	}

	// Somebody else logged in while the check was on its way: they stay.
	client = std::make_unique<Client>();
	LogIn();
	Answer(R"({"Session": false})", "{}");
	// Called directly instead of through StartAndSettle, because the user has to change after the
	// request is made and before a tick reads the reply. The refusal then concerns user 7 and must
	// not touch user 8.
	client->Initialise("");
	User other(8, "bob");
	other.SessionID = "fresh";
	client->SetAuthUser(other);
	Settle();
	EXPECT_EQ(client->GetAuthUser().UserID, 8);
}

TEST_F(StartupTest, ABadReplyChangesNothingMore)
{
	struct Case
	{
		std::string primary, updates;
		int status;
	};
	// In the first row both texts are sound and only the 404 makes them worthless. In the second,
	// Session is a string, which must not be taken as a refusal, and the update reply is an array.
	// In the third, the notifications are an object and the build number is a string.
	const Case cases[] = {
	    {R"({"Session": true, "Notifications": [{"Text": "x"}]})", R"({"MessageOfTheDay": "m"})", 404},
	    {R"({"Session": "yes", "Notifications": [{"Text": "x"}]})", R"([1, 2])", 200},
	    {R"({"Session": true, "Notifications": {"a": 1}})", R"({"Updates": {"Stable": {"Build": "999"}}})", 200},
	};
	for (const Case &test : cases) {
		client = std::make_unique<Client>();
		LogIn();
		heard.log.clear();
		Answer(test.primary, test.updates, test.status);
		StartAndSettle();
		// An unreadable answer is no verdict on the session, so the user stays logged in.
		EXPECT_EQ(client->GetAuthUser().UserID, 7) << test.primary;
		for (const std::string &entry : heard.log) {
			EXPECT_EQ(entry.rfind("note", 0), std::string::npos) << entry;
			EXPECT_NE(entry, "update");
		}
		EXPECT_EQ(client->GetMessageOfTheDay(), "") << test.updates;
	}
}

TEST_F(StartupTest, ANotificationListThatIsNoListEndsTheReadingOfItsReply)
{
	// A fragment without outer braces, so it can follow a Notifications member or stand alone in
	// an object.
	const std::string offer =
	    R"("MessageOfTheDay": "m", "Updates": {"Stable": {"Major": 94, "Minor": 0, "Build": 400, "File": "/s"}})";
	for (const char *notifications : {R"("text")", "5", "{}", "true"}) {
		client = std::make_unique<Client>();
		heard.log.clear();
		Answer(R"({"Session": true})", std::string("{\"Notifications\": ") + notifications + ", " + offer + "}");
		StartAndSettle();
		// Notifications are read before the message and the updates, so a value of the wrong type
		// there means that neither of those is reached, valid as they are.
		EXPECT_EQ(heard.log, std::vector<std::string>{}) << notifications;
		EXPECT_EQ(client->GetMessageOfTheDay(), "") << notifications;
		EXPECT_EQ(client->GetUpdateInfo().Build, 0) << notifications;
	}

	// Without a list the reply still offers its update.
	client = std::make_unique<Client>();
	heard.log.clear();
	Answer(R"({"Session": true})", "{" + offer + "}");
	StartAndSettle();
	// Shows that the fragment is good by itself, and that the message is announced before the
	// update.
	EXPECT_EQ(heard.log, (std::vector<std::string>{"motd m", "update"}));
}

TEST_F(StartupTest, AReplyThatIsNoJsonIsReportedOnStandardError)
{
	Answer("Session: yes", "{}");
	testing::internal::CaptureStderr();
	StartAndSettle();
	const std::string errors = testing::internal::GetCapturedStderr();
	// Only the start of the report is looked for; the parser's own text after it is left open.
	EXPECT_NE(errors.find("Error from reader: "), std::string::npos) << errors;
}

TEST_F(StartupTest, AReplyNestedTooDeepIsReportedAndTheGamePlaysOn)
{
	// The brackets balance, so depth is the only thing wrong with this text.
	const std::string deep = std::string(5000, '[') + std::string(5000, ']');
	Answer(deep, deep);
	testing::internal::CaptureStderr();
	// The reply is read inside Tick, so an exception from the parser would otherwise escape into
	// the frame loop.
	EXPECT_NO_THROW(StartAndSettle());
	const std::string errors = testing::internal::GetCapturedStderr();
	EXPECT_NE(errors.find("Error from reader: "), std::string::npos) << errors;
}

TEST_F(StartupTest, ASlowServiceNeverHoldsUpAFrame)
{
	service.Answer({{"/Startup.json", 200, "{\"Session\": true}", false, false, 1.5},
	                {"/QZB/Startup.json", 200, "{\"MessageOfTheDay\": \"late\"}", false, false, 1.5}});
	const auto longest = StartAndSettle();
	// The limit applies to the longest single tick, not to the whole start-up, which may take as
	// long as the service does.
	EXPECT_LT(longest.count(), 100);
	// Proves that the replies did arrive and were read, so the short ticks do not come from giving
	// up early.
	EXPECT_EQ(client->GetMessageOfTheDay(), "late");
}

TEST_F(StartupTest, ShutdownGivesUpAPendingCheckAndWritesThePreferences)
{
	service.Answer({{"/Startup.json", 200, "{}", false, false, 5}, {"/QZB/Startup.json", 200, "{}", false, false, 5}});
	LogIn();
	client->Initialise("");
	client->SetPref("Renderer.ColourMode", 3);
	const auto before = std::chrono::steady_clock::now();
	// No tick has run since Initialise, so both requests are still open; Shutdown has to drop them
	// and not wait for their replies.
	client->Shutdown();
	EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(2));
	const std::string written = Read("quazel.pref");
	// The dotted name is stored as nested objects, so only its last part appears as the key, with
	// the JSON writer's spacing. The session id shows that the user is saved too.
	EXPECT_NE(written.find("\"ColourMode\" : 3"), std::string::npos) << written;
	EXPECT_NE(written.find("session-3"), std::string::npos);
}

TEST_F(StartupTest, AFinishedUpdateIsClearedAtStart)
{
	Write("quazel.pref", R"({"version": {"update": true}})");
	// Made again after the file is written, so that it starts from these preferences and not from
	// those of SetUp.
	client = std::make_unique<Client>();
	client->Initialise("");
	// The default is true, so false can come only from a stored value; an entry that had merely
	// vanished would fail the test.
	EXPECT_FALSE(client->GetPrefBool("version.update", true));
}

TEST_F(StartupTest, OfflineTheChecksEndAtOnceAndSendNothing)
{
	Write("quazel.pref", "{}");
	client = std::make_unique<Client>();
	// Replies that would log the user out and set a message if they were fetched, so the checks
	// below would notice a request.
	Answer(R"({"Session": false})", R"({"MessageOfTheDay": "m"})");
	LogIn();
	StartAndSettle();
	EXPECT_TRUE(service.Received().empty());
	EXPECT_EQ(client->GetAuthUser().UserID, 7);
	EXPECT_EQ(client->GetMessageOfTheDay(), "");
}
} // namespace
