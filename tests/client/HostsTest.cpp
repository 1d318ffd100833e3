/*
 * Calls the web service through a client that has no hosts, through one whose session text cannot
 * go into a request, and through one whose service answers with an error. GetLastError is read
 * straight after each call, because it holds the outcome of the latest one.
 */
#include "ServiceTest.h"
#include "client/SaveInfo.h"

#include <chrono>

namespace
{
using HostsTest = ServiceTest;

TEST_F(HostsTest, WithoutHostsEveryCallFailsAtOnceAndOffline)
{
	Write("quazel.pref", "{}");
	Client offline;
	User user(7, "alice");
	user.SessionID = "session-3";
	offline.SetAuthUser(user);
	const std::string unsupported = "HTTP Error 601: Unsupported Protocol";
	// Timing starts after the setup, so the one-second bound covers just the five calls below.
	const auto before = std::chrono::steady_clock::now();

	User filled(0, "");
	EXPECT_EQ(offline.Login("alice", "pw", filled), Client::Failed);
	EXPECT_EQ(offline.GetLastError(), unsupported);
	EXPECT_EQ(offline.Vote(1, 1), Client::Failed);
	EXPECT_EQ(offline.GetLastError(), unsupported);
	int count = 0;
	EXPECT_TRUE(offline.SearchSaves(0, 20, "", "", "", count).empty());
	EXPECT_EQ(offline.GetLastError(), unsupported);
	// GetSave signals failure with a null pointer, and its error text lacks the "HTTP Error 601: "
	// prefix.
	EXPECT_EQ(offline.GetSave(1, 0), nullptr);
	EXPECT_EQ(offline.GetLastError(), "Unsupported Protocol");
	EXPECT_TRUE(offline.GetSaveData(1, 0).empty());
	EXPECT_EQ(offline.GetLastError(), unsupported);
	EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(1));
}

TEST_F(HostsTest, TextThatWouldBreakTheRequestStopsItBeforeAnythingIsSent)
{
	LogIn("key with spaces");
	EXPECT_EQ(client->DeleteSave(5), Client::Failed);
	EXPECT_EQ(client->GetLastError(), "HTTP Error 601: Unsupported Protocol");

	User user(7, "alice");
	// In a request, the CR LF would end the session's header line and start a second header.
	user.SessionID = "session\r\nX-Evil: 1";
	user.SessionKey = "key";
	client->SetAuthUser(user);
	EXPECT_EQ(client->FavouriteSave(5, true), Client::Failed);
	EXPECT_EQ(client->GetLastError(), "HTTP Error 601: Unsupported Protocol");
	EXPECT_EQ(client->Vote(5, 1), Client::Failed);
	EXPECT_EQ(client->GetLastError(), "HTTP Error 601: Unsupported Protocol");
	EXPECT_TRUE(service.Received().empty());
}

TEST_F(HostsTest, AFailureNeverShowsTheSessionKey)
{
	LogIn("very-secret-key");
	// The answer repeats the key, so an error text that quoted it would contain "secret".
	service.Answer({{"/Browse/Delete.json", 500, "very-secret-key"}});
	EXPECT_EQ(client->DeleteSave(5), Client::Failed);
	EXPECT_EQ(client->GetLastError().find("secret"), std::string::npos);
}
} // namespace
