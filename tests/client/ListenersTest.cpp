/*
 * Registers listeners that log what they hear, changes the client's state, and compares the logs
 * with the exact calls expected. The recorder reads the client back inside the notification, so a
 * log line also shows that the new state was in place before anyone was told.
 */
#include "InDirectory.h"
#include "client/Client.h"
#include "client/ClientListener.h"

namespace
{
// Writes down what it was told, and what the client held at that moment.
class Recorder : public ClientListener
{
public:
	// Keeps a reference, so the log must outlive the recorder; two recorders may share one log.
	explicit Recorder(std::vector<std::string> &log) : log(log) {}
	void NotifyUpdateAvailable(Client &) override { log.push_back("update"); }
	void NotifyAuthUserChanged(Client &client) override { log.push_back("user " + client.GetAuthUser().Username); }
	void NotifyMessageOfTheDay(Client &client) override { log.push_back("motd " + client.GetMessageOfTheDay()); }
	void NotifyNewNotification(Client &client, const std::pair<std::string, std::string> &notification) override
	{
		// The count is taken during the call: "of 1" means the note is already in the client's
		// list.
		log.push_back("note " + notification.first + "|" + notification.second + " of " +
		              std::to_string(client.GetServerNotifications().size()));
	}

	std::vector<std::string> &log;
};

using ListenersTest = InDirectory;
using Log = std::vector<std::string>;

TEST_F(ListenersTest, ListenersHearTheNewStateInTheOrderTheyCame)
{
	Client client;
	Log first, second;
	Recorder one(first), two(second);
	client.AddListener(&one);
	client.AddListener(&two);
	// A listener added twice is told twice, which is why "first" holds each line double.
	client.AddListener(&one);

	client.SetAuthUser(User(5, "player"));
	// Setting an equal user still notifies: two calls times two registrations give the four "user
	// player" lines.
	client.SetAuthUser(User(5, "player"));
	client.SetMessageOfTheDay("hello");
	client.AddServerNotification({"news", ""});
	client.notifyUpdateAvailable();
	EXPECT_EQ(first, (Log{"user player", "user player", "user player", "user player", "motd hello", "motd hello",
	                      "note news| of 1", "note news| of 1", "update", "update"}));
	EXPECT_EQ(second, (Log{"user player", "user player", "motd hello", "note news| of 1", "update"}));
	EXPECT_EQ(client.GetServerNotifications(), (std::vector<std::pair<std::string, std::string>>{{"news", ""}}));

	// Takes off one of the two registrations, so "first" still hears "again" once.
	client.RemoveListener(&one);
	// Never added, so removing it must change nothing; it shares the log of "two", where a mix-up
	// would show.
	Recorder stranger(second);
	client.RemoveListener(&stranger);
	first.clear();
	second.clear();
	client.SetMessageOfTheDay("again");
	EXPECT_EQ(first, Log{"motd again"});
	EXPECT_EQ(second, Log{"motd again"});
}

// A screen that closes itself when the user changes, as the preview does on log-out.
class Leaver : public ClientListener
{
public:
	void NotifyAuthUserChanged(Client &client) override
	{
		told++;
		// This alters the listener list while the client is going through it.
		client.RemoveListener(this);
	}
	int told = 0;
};

TEST_F(ListenersTest, AListenerMayLeaveWhileBeingTold)
{
	Client client;
	Leaver leaver;
	Log log;
	Recorder after(log);
	client.AddListener(&leaver);
	client.AddListener(&after);
	client.SetAuthUser(User(1, "a"));
	client.SetAuthUser(User(0, ""));
	EXPECT_EQ(leaver.told, 1);
	// Had the removal made the client skip the next listener, "user a" would be absent here.
	EXPECT_EQ(log, (Log{"user a", "user "}));
}
} // namespace
