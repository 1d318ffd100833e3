/*
 * Checks the HTTP client byte by byte against small servers on the loopback interface, and once
 * through a proxy played by such a server. A request is begun, may be given headers, is polled or
 * simply finished, and yields a status, a length and a body. Failures come back as the client's
 * own status codes, not as exceptions. Time-outs are provoked by moving a frozen clock. Tests that
 * end the program or change the process-wide proxy run in a child process.
 */
#include "client/http/HTTP.h"
#include "client/http/LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace
{
using namespace std::chrono_literals;

// Compared byte for byte in the request checks below, so this text has to change together with the
// header the client sends.
const std::string userAgent = "User-Agent: QuazelBox/92.1 (LIN64; SSE2; M4) QZBPP/92.1.332R.1\r\n";
const std::string hello = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello";

// Time as the tests want it: it moves only when they say.
std::atomic<std::int64_t> frozenNow = 1000000;
std::int64_t FrozenClock()
{
	return frozenNow;
}

// The -1 values show up when a call never wrote its results. A null body and an empty one would
// look alike in the string, hence the separate flag.
struct Reply
{
	int status = -1;
	int length = -1;
	std::string body;
	bool hasBody = false;
};

// Copies by the reported length, so zero bytes inside a body survive. The zero byte checked here
// lies one past that length and is not counted in it.
Reply Collect(MallocString body, int status, int length)
{
	Reply reply{status, length, "", bool(body)};
	if (body) {
		reply.body.assign(body.get(), std::size_t(length));
		EXPECT_EQ(body[length], 0) << "a body ends in a zero byte";
	}
	return reply;
}

Reply Get(const std::string &uri)
{
	int status = -1, length = -1;
	MallocString body = http_get(uri, &status, &length);
	return Collect(std::move(body), status, length);
}

// Takes the connection by reference because a kept one stays with the caller and can serve the
// next request.
Reply Finish(std::unique_ptr<HTTPConnection> &connection)
{
	int status = -1, length = -1;
	MallocString body = http_request_finish(connection, &status, &length);
	return Collect(std::move(body), status, length);
}

class HTTPClientTest : public ::testing::Test
{
protected:
	void SetUp() override { http_init(""); }
	void TearDown() override { http_set_clock(nullptr); }
};

TEST_F(HTTPClientTest, SplitsAUriIntoHostAndPath)
{
	// Without a scheme the whole text is taken as the host, and a missing path becomes "/". A port
	// stays part of the host.
	const std::tuple<std::string, std::string, std::string> good[] = {
	    {"http://example/", "example", "/"},
	    {"example", "example", "/"},
	    {"http://h:8080/a?b", "h:8080", "/a?b"},
	};
	for (const auto &[uri, host, path] : good) {
		std::string foundHost, foundPath;
		ASSERT_EQ(http_split_uri(uri, foundHost, foundPath), 0) << uri;
		EXPECT_EQ(foundHost, host);
		EXPECT_EQ(foundPath, path);
	}
	for (const std::string uri : {"https://h/x", "ftp://h/x", "http://h:/x", "http://", "/x", ""}) {
		// Preset values show that a refused URI leaves both outputs untouched.
		std::string host = "kept", path = "kept";
		EXPECT_EQ(http_split_uri(uri, host, path), 1) << uri;
		EXPECT_EQ(host + path, "keptkept");
		EXPECT_EQ(Get(uri).status, HTTP_STATUS_BAD_URI) << uri;
	}
}

// The system's look-up would wrap 70000 to port 4464 and take a service name for a port.
TEST_F(HTTPClientTest, APortThatIsNoNumberFrom1To65535IsNotFound)
{
	for (const std::string port : {"70000", "65536", "0", "http", "-1", "8o"})
		EXPECT_EQ(Get("http://127.0.0.1:" + port + "/").status, HTTP_STATUS_HOST_NOT_FOUND) << port;
	LoopbackServer server(hello);
	// In 16 bits this number would wrap to the server's real port: 40000 + 65536 = 105536, which
	// is 40000 again. The zero connections below show that no such wrapping took place.
	EXPECT_EQ(Get("http://127.0.0.1:" + std::to_string(server.Port() + 65536) + "/").status,
	          HTTP_STATUS_HOST_NOT_FOUND);
	EXPECT_EQ(server.Connections(), 0);
}

TEST_F(HTTPClientTest, AGetSendsItsFixedHeadersAndReadsTheAnnouncedBody)
{
	// Ten bytes follow the headers but only 5 are announced; "EXTRA" must not end up in the body.
	LoopbackServer server(hello + "EXTRA");
	const Reply reply = Get(server.URL("/a?b"));
	EXPECT_EQ(reply.status, 200);
	EXPECT_EQ(reply.length, 5);
	EXPECT_EQ(reply.body, "hello");
	ASSERT_EQ(server.Requests().size(), 1u);
	EXPECT_EQ(server.Requests()[0],
	          "GET /a?b HTTP/1.1\r\nHost: " + server.Host() + "\r\nConnection: close\r\n" + userAgent + "\r\n");
}

TEST_F(HTTPClientTest, APostPutsConnectionCloseBeforeTheExtraHeadersAndAGetAfterThem)
{
	LoopbackServer server(hello);
	// The zero byte inside the body is why its length is passed along: as a C string it would end
	// after "da".
	auto post = http_request_begin(nullptr, server.URL("/p"), "da\0ta", 5, false);
	// Headers are added after the beginning and before the first poll, while the request has not
	// been put together yet.
	http_add_header(*post, "X-One", "1");
	EXPECT_EQ(Finish(post).body, "hello");
	auto get = http_request_begin(nullptr, server.URL("/g"), "", 0, false); // an empty body makes a GET
	http_add_header(*get, "X-One", "1");
	EXPECT_EQ(Finish(get).status, 200);
	const std::string host = "Host: " + server.Host() + "\r\n";
	ASSERT_EQ(server.Requests().size(), 2u);
	EXPECT_EQ(server.Requests()[0], "POST /p HTTP/1.1\r\n" + host + "Connection: close\r\nX-One: 1\r\n" +
	                                    "Content-Length: 5\r\n" + userAgent + "\r\n" + std::string("da\0ta", 5));
	EXPECT_EQ(server.Requests()[1],
	          "GET /g HTTP/1.1\r\n" + host + "X-One: 1\r\nConnection: close\r\n" + userAgent + "\r\n");
}

TEST_F(HTTPClientTest, AReplyWithoutBodyBytesGivesNoBody)
{
	// A 204 reply carries no length at all and must still end the request instead of waiting for a
	// body.
	for (const std::string reply :
	     {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 204 No Content\r\n\r\n"}) {
		LoopbackServer server(reply);
		const Reply got = Get(server.URL("/"));
		EXPECT_FALSE(got.hasBody);
		EXPECT_EQ(got.length, 0);
	}
}

TEST_F(HTTPClientTest, AChunkedReplyTricklingInIsReadWhole)
{
	LoopbackServer server([](const std::string &) {
		// The cuts fall in the middle of a header name, between the CR and LF after a chunk size,
		// and inside the chunk data. The chunks of 5 and 6 bytes make up the 11 bytes of "hello
		// world".
		return LoopbackServer::Reply{{{"HTTP/1.1 200 OK\r\nTransfer-", 20ms},
		                              {"Encoding: chunked\r\n\r\n5\r", 20ms},
		                              {"\nhel", 20ms},
		                              {"lo\r\n6\r\n wor", 20ms},
		                              {"ld\r\n0\r\n\r\n"}}};
	});
	const Reply reply = Get(server.URL("/"));
	EXPECT_EQ(reply.status, 200);
	EXPECT_EQ(reply.body, "hello world");
}

TEST_F(HTTPClientTest, APeerThatClosesEarlyEndsTheRequestAtOnceWithWhatCame)
{
	LoopbackServer server("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
	const auto start = std::chrono::steady_clock::now();
	const Reply reply = Get(server.URL("/"));
	// Well below the time-out, so it was the closed connection that ended the request, even though
	// the status is the same as for a time-out.
	EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
	EXPECT_EQ(reply.status, HTTP_STATUS_TIMED_OUT);
	EXPECT_EQ(reply.body, "half");
}

TEST_F(HTTPClientTest, AStalledReplyTimesOutAfterMoreThanFifteenSilentSeconds)
{
	// Frozen before the request begins, so that its activity is recorded in the same time that is
	// moved later.
	http_set_clock(FrozenClock);
	LoopbackServer server([](const std::string &) {
		LoopbackServer::Reply reply = LoopbackServer::Plain("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
		reply.stall = true;
		return reply;
	});
	auto connection = http_request_begin(nullptr, server.URL("/"), nullptr, 0, false);
	// Polls until the 4 bytes that will ever come are there. The count bounds the loop, as the
	// frozen clock would never time it out.
	for (int i = 0; i < 2000 && connection->body_len < 4; i++) {
		ASSERT_FALSE(http_request_poll(*connection));
		std::this_thread::sleep_for(1ms);
	}
	ASSERT_EQ(connection->body_len, 4);
	// Exactly 15 seconds of silence are still allowed; the request gives up at 16.
	frozenNow += HTTP_TIMEOUT_SECONDS;
	EXPECT_FALSE(http_request_poll(*connection));
	frozenNow += 1;
	EXPECT_TRUE(http_request_poll(*connection));
	const Reply reply = Finish(connection);
	EXPECT_EQ(reply.status, HTTP_STATUS_TIMED_OUT);
	EXPECT_EQ(reply.body, "half");
}

TEST_F(HTTPClientTest, NothingIsSentWhileTheNetworkIsDown)
{
	LoopbackServer server(hello);
	http_shutdown();
	auto connection = http_request_begin(nullptr, server.URL("/"), nullptr, 0, false);
	// The request is over as soon as it is begun, without a single poll.
	EXPECT_EQ(connection->state, HTTP_STATE_DONE);
	const Reply reply = Finish(connection);
	EXPECT_EQ(reply.status, HTTP_STATUS_NETWORK_DOWN);
	EXPECT_FALSE(reply.hasBody);
	http_init("");
	EXPECT_EQ(Get(server.URL("/")).status, 200);
	// One connection in total, made by the request after the restart; the first one never reached
	// the server.
	EXPECT_EQ(server.Connections(), 1);
}

// Text that reaches a request line or a header could otherwise add headers of its own.
TEST_F(HTTPClientTest, AUriOrHeaderThatCouldRewriteTheRequestIsNotSent)
{
	LoopbackServer server(hello);
	// The path with the zero byte needs its length of 4 spelled out, or it would be cut to "/a"
	// and be a valid one.
	for (const std::string &path : {std::string("/a b"), std::string("/a\r\nX-Evil: 1"), std::string("/a\0b", 4),
	                                std::string("/\x7f"), std::string("/\t")})
		EXPECT_EQ(Get(server.URL(path)).status, HTTP_STATUS_BAD_URI) << path;
	// Names are checked as well as values, and a single line feed is enough for a refusal.
	for (const auto &[name, value] : {std::pair{"X-Name", "a\r\nX-Evil: 1"}, {"X-Name", "a\n"}, {"X\r\n", "a"}}) {
		auto connection = http_request_begin(nullptr, server.URL("/"), nullptr, 0, false);
		http_add_header(*connection, name, value);
		// Adding a bad header reports nothing by itself; the refusal only shows in the status at
		// the end.
		EXPECT_EQ(Finish(connection).status, HTTP_STATUS_BAD_URI);
	}
	// The server looks for new connections in steps of 20 ms, so the pause gives it time to count
	// one that should not exist.
	std::this_thread::sleep_for(50ms);
	EXPECT_EQ(server.Connections(), 0);
}

TEST_F(HTTPClientTest, AKeptConnectionServesTheNextRequestToTheSameHostOnly)
{
	const auto keepOpen = [](const std::string &) {
		LoopbackServer::Reply reply = LoopbackServer::Plain(hello);
		reply.close = false;
		return reply;
	};
	LoopbackServer first(keepOpen), second(keepOpen);
	auto connection = http_request_begin(nullptr, first.URL("/1"), nullptr, 0, true);
	EXPECT_EQ(Finish(connection).body, "hello");
	ASSERT_TRUE(connection);
	// A kept connection comes back ready to compose its next request, which is what allows it to
	// be passed to http_request_begin again.
	EXPECT_EQ(connection->state, HTTP_STATE_COMPOSE);
	connection = http_request_begin(std::move(connection), first.URL("/2"), nullptr, 0, true);
	EXPECT_EQ(Finish(connection).body, "hello");
	EXPECT_EQ(first.Connections(), 1);
	ASSERT_EQ(first.Requests().size(), 2u);
	EXPECT_EQ(first.Requests()[1].find("Connection: close"), std::string::npos);

	// The connection is open but leads to the first server, so a new one has to be made for this
	// host.
	connection = http_request_begin(std::move(connection), second.URL("/3"), nullptr, 0, true);
	EXPECT_EQ(Finish(connection).body, "hello");
	EXPECT_EQ(second.Connections(), 1);

	http_set_clock(FrozenClock);
	// This request still uses the connection of "/3" and marks it as last used in frozen time, so
	// that the step of 16 seconds below is measured from here.
	connection = http_request_begin(std::move(connection), second.URL("/4"), nullptr, 0, true);
	EXPECT_EQ(Finish(connection).body, "hello");
	frozenNow += HTTP_TIMEOUT_SECONDS + 1;
	connection = http_request_begin(std::move(connection), second.URL("/5"), nullptr, 0, true);
	EXPECT_EQ(Finish(connection).body, "hello");
	EXPECT_EQ(second.Connections(), 2) << "a connection idle for 16 seconds is not used again";
	http_request_close(std::move(connection));
}

TEST_F(HTTPClientTest, AnAbortedReplyIsNotReadByTheNextRequestOnTheConnection)
{
	// The slow reply announces 8 bytes and sends 3 at first. The rest follows 300 ms later, when
	// the request has already been given up.
	LoopbackServer server([](const std::string &request) {
		if (request.starts_with("GET /slow"))
			return LoopbackServer::Reply{
			    {{"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nold", 300ms}, {"stale\r\n\r\n"}}, false};
		LoopbackServer::Reply reply = LoopbackServer::Plain(hello);
		reply.close = false;
		return reply;
	});
	auto connection = http_request_begin(nullptr, server.URL("/slow"), nullptr, 0, true);
	for (int i = 0; i < 2000 && connection->body_len < 3; i++) {
		http_request_poll(*connection);
		std::this_thread::sleep_for(1ms);
	}
	// If the connection were used again, the late "stale" bytes would be read as the start of the
	// reply to "/next".
	http_request_abort(*connection);
	Finish(connection);
	connection = http_request_begin(std::move(connection), server.URL("/next"), nullptr, 0, true);
	EXPECT_EQ(Finish(connection).body, "hello");
	http_request_close(std::move(connection));
}

TEST_F(HTTPClientTest, BeginningAgainInTheMiddleOfARequestEndsTheProgram)
{
	const auto restartMidway = [] {
		auto connection = http_request_begin(nullptr, "http://127.0.0.1:9/", nullptr, 0, true);
		http_request_poll(*connection); // resolved: now it would connect
		connection = http_request_begin(std::move(connection), "http://127.0.0.1:9/again", nullptr, 0, true);
	};
	// This style starts the test program afresh for the child process instead of only forking it,
	// which matters in a program that uses threads.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(restartMidway(), ::testing::ExitedWithCode(1), "HTTP: unclean request restart state.\n");
}

// Replies through the proxy as the direct tests above have them: trickling and chunked,
// cut short, stalled and hostile.
LoopbackServer::Reply ProxyReply(const std::string &request)
{
	// A proxy sees the whole URI on the request line, so the replies can be chosen by it. Other
	// paths get the default: 4 of 10 announced bytes, then the end of the connection.
	if (request.starts_with("GET http://h/chunked "))
		return {{{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nab", 20ms}, {"c\r\n0\r\n\r\n"}}};
	LoopbackServer::Reply reply = LoopbackServer::Plain("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
	if (request.starts_with("GET http://h/stalled "))
		reply.stall = true;
	if (request.starts_with("GET http://h/hostile "))
		reply = LoopbackServer::Plain("HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhalf");
	return reply;
}

// Runs in the child process and returns its failures as bits, since the exit code is all that the
// parent checks. A result of 5, for example, means that the checks with bits 1 and 4 failed. All
// five together give 31, which fits in an exit code.
int ThroughProxy()
{
	LoopbackServer proxy(ProxyReply);
	http_init(proxy.Host());
	int failures = 0;
	const auto check = [&](bool good, int bit) { failures |= good ? 0 : bit; };
	const Reply chunked = Get("http://h/chunked");
	check(chunked.status == 200 && chunked.body == "abc", 1);
	check(!proxy.Requests().empty() && proxy.Requests()[0].starts_with("GET http://h/chunked HTTP/1.1\r\nHost: h\r\n"),
	      2);
	const Reply cutShort = Get("http://h/short");
	check(cutShort.status == HTTP_STATUS_TIMED_OUT && cutShort.body == "half", 4);
	check(Get("http://h/hostile").status == HTTP_STATUS_MALFORMED, 8);

	http_set_clock(FrozenClock);
	auto stalled = http_request_begin(nullptr, "http://h/stalled", nullptr, 0, false);
	for (int i = 0; i < 2000 && stalled->body_len < 4; i++) {
		http_request_poll(*stalled);
		std::this_thread::sleep_for(1ms);
	}
	frozenNow += HTTP_TIMEOUT_SECONDS + 1;
	// The order matters: Finish is only reached once the poll has reported the end, as waiting for
	// a stalled reply under a frozen clock might never return.
	check(http_request_poll(*stalled) && Finish(stalled).status == HTTP_STATUS_TIMED_OUT, 16);
	http_set_clock(nullptr);
	return failures;
}

// The proxy is process-wide once resolved, so this runs in a process of its own.
TEST_F(HTTPClientTest, ThroughAProxyTheWholeUriGoesOnTheRequestLineAndRepliesReadAsDirectOnes)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(std::exit(ThroughProxy()), ::testing::ExitedWithCode(0), "");
}

TEST_F(HTTPClientTest, AProxyThatDoesNotResolveTakesTheNetworkDown)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// A proxy that cannot be found must not be bypassed: the request reports the network as down
	// instead of trying the address directly. The child process keeps this state away from the
	// other tests.
	EXPECT_EXIT(
	    {
		    http_init("127.0.0.1:no-port"); // fails in the resolver itself, asking no name server
		    std::exit(Get("http://127.0.0.1:9/").status == HTTP_STATUS_NETWORK_DOWN ? 0 : 1);
	    },
	    ::testing::ExitedWithCode(0), "");
}

TEST_F(HTTPClientTest, StatusTextsCoverServerAndClientStatuses)
{
	// Picks texts from both ends of the known ranges and codes in the gaps between them. 308, 421
	// and 508 are registered HTTP statuses, but the client has no text for them. Zero has a text
	// of its own, while -1 counts as unknown.
	const std::pair<int, const char *> cases[] = {
	    {0, "Status code 0 (bug?)"},
	    {200, "OK"},
	    {404, "Not Found"},
	    {418, "I'm a teapot"},
	    {450, "Blocked by Windows Parental Controls"},
	    {510, "Not Extended"},
	    {600, "Internal Client Error"},
	    {603, "Malformed Response"},
	    {605, "Request Timed Out"},
	    {308, "Unknown Status Code"},
	    {421, "Unknown Status Code"},
	    {508, "Unknown Status Code"},
	    {-1, "Unknown Status Code"},
	};
	for (const auto &[status, text] : cases)
		EXPECT_STREQ(http_status_text(status), text) << status;
}
} // namespace
