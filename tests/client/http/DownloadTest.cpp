/*
 * Runs downloads through a manager's worker thread against a real server on the loopback
 * interface. The test creates and starts a download, waits until the worker has finished it, then
 * collects the body or cancels. Downloads are made with new but not deleted here: once a one-off
 * download is collected, or any is cancelled, the worker owns it and the pointer must not be used
 * again. Idle behaviour is tested with a clock that the tests move by hand and by counting the
 * threads of the process.
 */
#include "client/http/Download.h"
#include "client/http/DownloadManager.h"
#include "client/http/LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace
{
using namespace std::chrono_literals;

const std::string hello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";

// Atomic because a test moves it while the worker may be reading it. It is never set back between
// tests, only moved forward, so time does not run backwards.
std::atomic<std::int64_t> frozenNow = 5000000;
std::int64_t FrozenClock()
{
	return frozenNow;
}

// Polls every millisecond, as the worker finishes at its own pace. The limit is measured on the
// steady clock, so it still expires when the client's clock is frozen.
template<class Condition> bool Eventually(Condition condition, std::chrono::milliseconds limit = 5s)
{
	const auto end = std::chrono::steady_clock::now() + limit;
	while (!condition()) {
		if (std::chrono::steady_clock::now() > end)
			return false;
		std::this_thread::sleep_for(1ms);
	}
	return true;
}

// Linux lists one entry per thread in this directory. The server's threads are counted too, so
// only differences between two counts mean anything.
int ThreadCount()
{
	const std::filesystem::directory_iterator tasks("/proc/self/task");
	return int(std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks)));
}

// Announces 9 bytes, sends 3 and then keeps silent, which holds a download in mid-reply for as
// long as a test needs.
LoopbackServer::Reply Stall(const std::string &)
{
	LoopbackServer::Reply reply = LoopbackServer::Plain("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhal");
	reply.stall = true;
	return reply;
}

LoopbackServer::Reply KeepOpen(const std::string &)
{
	LoopbackServer::Reply reply = LoopbackServer::Plain(hello);
	reply.close = false;
	return reply;
}

// Finishes the download, so a one-off must not be touched afterwards. "(none)" tells a missing
// body from an empty one.
std::string Collect(Download &download, int expectedStatus = 200)
{
	int length = -1, status = -1;
	MallocString body = download.Finish(&length, &status);
	EXPECT_EQ(status, expectedStatus);
	return body ? std::string(body.get(), std::size_t(length)) : "(none)";
}

class DownloadTest : public ::testing::Test
{
protected:
	void SetUp() override { http_init(""); }
	// The clock is process-wide; a frozen one must not reach the next test.
	void TearDown() override { http_set_clock(nullptr); }
};

TEST_F(DownloadTest, AStartedDownloadIsDoneOnceTheWorkerHasItsReply)
{
	LoopbackServer server(hello);
	DownloadManager manager;
	auto *download = new Download(server.URL("/save.czv"), false, manager);
	EXPECT_FALSE(download->IsStarted());
	download->Start();
	EXPECT_TRUE(download->IsStarted());
	ASSERT_TRUE(Eventually([&] { return download->IsDone(); }));
	EXPECT_EQ(Collect(*download), "hello");
	// The worker deletes it; nothing is left for the leak checker.
}

TEST_F(DownloadTest, AuthenticationAndFormsGoWithTheRequest)
{
	LoopbackServer server(hello);
	DownloadManager manager;
	// User "0" stands for nobody logged in: the session key is given in both rounds but may only
	// be sent in the second.
	const std::pair<std::string, bool> users[] = {{"0", false}, {"5", true}};
	for (const auto &[user, signed_] : users) {
		auto *download = new Download(server.URL("/"), false, manager);
		download->SetAuthHeaders(user, "sess");
		download->SetPostData("Name", "value");
		download->Start();
		ASSERT_TRUE(Eventually([&] { return download->IsDone(); }));
		Collect(*download);
		const std::string request = server.Requests().back();
		EXPECT_EQ(request.find("X-Auth-User-Id: 5\r\nX-Auth-Session-Key: sess\r\n") != std::string::npos, signed_)
		    << request;
		// Looks for the bare prefix too, so that a lone session key without a user would be
		// noticed.
		EXPECT_EQ(request.find("X-Auth"), signed_ ? request.find("X-Auth-User-Id") : std::string::npos);
		EXPECT_TRUE(request.starts_with("POST / HTTP/1.1\r\n"));
		EXPECT_NE(request.find("Content-type: multipart/form-data; boundary=0\r\n"), std::string::npos);
		EXPECT_TRUE(request.ends_with("content-disposition: form-data; name=\"Name\"\r\n\r\nvalue\r\n--0--\r\n"));
	}
}

TEST_F(DownloadTest, ACancelledDownloadIsDroppedWithItsConnection)
{
	LoopbackServer server(Stall);
	DownloadManager manager;
	(new Download(server.URL("/never"), false, manager))->Cancel();
	auto *started = new Download(server.URL("/stalls"), false, manager);
	started->Start();
	// Cancelling only after the request has arrived makes sure that an open connection is dropped,
	// not a download still waiting its turn.
	ASSERT_TRUE(Eventually([&] { return server.Requests().size() == 1; }));
	started->Cancel();
	EXPECT_TRUE(Eventually([&] { return server.ClosedByClient() == 1; }));
	EXPECT_EQ(server.Connections(), 1) << "the download never started made no connection";
	EXPECT_EQ(server.Requests()[0].find("GET /stalls"), 0u);
}

TEST_F(DownloadTest, AKeptDownloadAsksAgainOnItsConnection)
{
	LoopbackServer server(KeepOpen);
	DownloadManager manager;
	auto *download = new Download(server.URL("/1"), true, manager);
	download->Start();
	EXPECT_FALSE(download->Restart(server.URL("/early"))) << "not collected yet";
	ASSERT_TRUE(Eventually([&] { return download->IsDone(); }));
	int total = -1, done = -1;
	// Both values start at -1, so untouched ones would add up to -2. A finished download reports
	// no progress.
	download->GetProgress(&total, &done);
	EXPECT_EQ(total + done, 0);
	EXPECT_EQ(Collect(*download), "hello");
	ASSERT_TRUE(download->Restart(server.URL("/2")));
	ASSERT_TRUE(Eventually([&] { return download->IsDone(); }));
	EXPECT_EQ(Collect(*download), "hello");
	// Collecting leaves a kept download alive for another Restart, so it takes a Cancel to let go
	// of it.
	download->Cancel();
	EXPECT_EQ(server.Connections(), 1);
	ASSERT_EQ(server.Requests().size(), 2u);
	EXPECT_TRUE(server.Requests()[1].starts_with("GET /2 HTTP/1.1\r\n"));
}

TEST_F(DownloadTest, TheWorkerEndsWhenIdleAndANewDownloadStartsAnother)
{
	http_set_clock(FrozenClock);
	LoopbackServer server(hello);
	DownloadManager manager;
	auto *first = new Download(server.URL("/1"), false, manager);
	first->Start();
	ASSERT_TRUE(Eventually([&] { return first->IsDone(); }));
	Collect(*first);
	ASSERT_TRUE(Eventually([&] { return server.Connections() == 1; }));
	const int withWorker = ThreadCount();
	frozenNow += DownloadManager::IDLE_SECONDS;
	// Real time has to pass here, so that the worker gets to see the new clock value and could
	// wrongly end.
	std::this_thread::sleep_for(50ms);
	EXPECT_EQ(ThreadCount(), withWorker) << "30 seconds are not more than 30";
	// Now 31 seconds have gone by, the first whole second beyond the limit of 30.
	frozenNow += 1;
	EXPECT_TRUE(Eventually([&] { return ThreadCount() == withWorker - 1; }));
	auto *second = new Download(server.URL("/2"), false, manager);
	second->Start();
	ASSERT_TRUE(Eventually([&] { return second->IsDone(); }));
	EXPECT_EQ(Collect(*second), "hello");
}

TEST_F(DownloadTest, ADownloadStartedLongAfterItWasMadeIsStillServed)
{
	http_set_clock(FrozenClock);
	LoopbackServer server(hello);
	DownloadManager manager;
	auto *download = new Download(server.URL("/late"), false, manager);
	// The worker is already counted here: creating a download starts it, before Start is called.
	const int withWorker = ThreadCount();
	frozenNow += DownloadManager::IDLE_SECONDS + 1;
	ASSERT_TRUE(Eventually([&] { return ThreadCount() == withWorker - 1; })) << "nothing was started to poll";
	// No worker is left at this point, so Start itself has to bring one back.
	download->Start();
	ASSERT_TRUE(Eventually([&] { return download->IsDone(); }));
	EXPECT_EQ(Collect(*download), "hello");
}

TEST_F(DownloadTest, ShutdownInMidRequestDropsEverythingAndServesNoMore)
{
	LoopbackServer server(Stall);
	DownloadManager manager;
	auto *busy = new Download(server.URL("/busy"), false, manager);
	busy->Start();
	ASSERT_TRUE(Eventually([&] { return server.Requests().size() == 1; }));
	manager.Shutdown();
	EXPECT_TRUE(Eventually([&] { return server.ClosedByClient() == 1; }));
	// A download can still be created and started after the shutdown, but nobody serves it.
	auto *late = new Download(server.URL("/late"), false, manager);
	late->Start();
	// That something does not happen can only be shown by giving it time to happen.
	std::this_thread::sleep_for(100ms);
	EXPECT_FALSE(late->IsDone());
	EXPECT_EQ(server.Connections(), 1);
	late->Cancel();
}
} // namespace
