/*
 * Feeds replies to the response parser as plain bytes, with no socket involved, and compares what
 * it leaves in the connection. Receive sets a connection up as if its request had been sent, hands
 * it the pieces in order and reduces the result to an Outcome. The tests cover ordinary replies,
 * the same replies cut at many places, and numbers or lines beyond what the parser accepts.
 */
#include "client/http/ResponseParser.h"
#include "client/http/HTTP.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
// The default comparison covers the three fields, so a test can check them in one step.
struct Outcome
{
	bool done;
	int status;
	std::string body;
	bool operator==(const Outcome &) const = default;
};

// Lets a failed comparison show readable text; without it GoogleTest would print the bytes of the
// object.
std::ostream &operator<<(std::ostream &out, const Outcome &outcome)
{
	return out << (outcome.done ? "done " : "open ") << outcome.status << " \"" << outcome.body << '"';
}

// A reply received in the given pieces by a request that is waiting for it.
Outcome Receive(const std::vector<std::string> &pieces)
{
	HTTPConnection connection;
	connection.state = HTTP_STATE_RECEIVE;
	connection.status = HTTP_STATUS_INTERNAL_ERROR;
	bool done = false;
	// Once the parser reports the end, later pieces are held back, so a reply that ends early is
	// judged by the state it had at that moment.
	for (const std::string &piece : pieces)
		if (!done)
			done = ParseResponseBytes(connection, piece.data(), piece.size());
	EXPECT_EQ(done, connection.state == HTTP_STATE_DONE);
	std::string body;
	if (connection.body_len)
		body.assign(connection.body_buffer.get(), std::size_t(connection.body_len));
	return {done, connection.status, body};
}

Outcome Receive(const std::string &reply)
{
	return Receive(std::vector<std::string>{reply});
}

const std::string chunkedHello = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                 "5;ext=1\r\nhello\r\n6\r\n world\r\n0\r\n\r\n";

TEST(ResponseParserTest, ReadsWhatTheReplyAnnounces)
{
	// An Outcome that is not done means the parser still waits: the last case announces 10 bytes
	// and brings 4. Bytes after the announced end, as in EXTRA, must not reach the body.
	const std::pair<std::string, Outcome> cases[] = {
	    {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhelloEXTRA", {true, 200, "hello"}},
	    {"HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", {true, 200, ""}},
	    {"HTTP/1.1 404 Not Found\r\nServer: x\r\n\r\nignored", {true, 404, ""}},
	    {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi", {true, 200, "hi"}},
	    {chunkedHello, {true, 200, "hello world"}},
	    {"HTTP/1.1 200 OK\r\nCONTENT-LENGTH:    12\r\n\r\nhello world!", {true, 200, "hello world!"}},
	    {"HTTP/1.1 200 OK\r\ntransfer-encoding: CHUNKED\r\n\r\n3\r\nabc\r\n0\r\n\r\n", {true, 200, "abc"}},
	    // Not chunked at all, and without a length: no body.
	    {"HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n3\r\nabc\r\n", {true, 200, ""}},
	    {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n0\r\nTrailer: x\r\n\r\n", {true, 200, ""}},
	    {"HTTP/1.1\r\n", {true, 603, ""}},
	    {"HTTP/1.1 abc\r\n\r\n", {true, 0, ""}},
	    // Whatever number an int holds is taken as given.
	    {"HTTP/1.1 1000000 Odd\r\n\r\n", {true, 1000000, ""}},
	    {"HTTP/1.1 2147483647 Odd\r\n\r\n", {true, 2147483647, ""}},
	    {"HTTP/1.1 -1 Odd\r\n\r\n", {true, -1, ""}},
	    {"HTTP/1.1 -2147483648 Odd\r\n\r\n", {true, -2147483647 - 1, ""}},
	    {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", {false, 200, "half"}},
	};
	for (const auto &[reply, expected] : cases)
		EXPECT_EQ(Receive(reply), expected) << reply;
}

TEST(ResponseParserTest, AReplySplitAtAnyByteReadsAsAWholeOne)
{
	const std::string replies[] = {
	    chunkedHello,
	    "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 4\r\nConnection: close\r\n\r\nbody",
	};
	for (const std::string &reply : replies) {
		const Outcome whole = Receive(reply);
		// Cuts the reply into three pieces, the second growing by 7 bytes at a time. For the 79
		// bytes of chunkedHello and a = 10, b runs 10, 17, 24 and so on to 73. Where b equals a
		// the middle piece is empty, so the parser must also take a length of 0.
		for (std::size_t a = 0; a <= reply.size(); a++)
			for (std::size_t b = a; b <= reply.size(); b += 7)
				ASSERT_EQ(Receive({reply.substr(0, a), reply.substr(a, b - a), reply.substr(b)}), whole)
				    << "split at " << a << " and " << b;
		std::vector<std::string> bytes;
		for (const char c : reply)
			bytes.emplace_back(1, c);
		EXPECT_EQ(Receive(bytes), whole);
	}
}

// A server may not make the client wrap a count, read out of bounds or hoard memory.
TEST(ResponseParserTest, AReplyBeyondTheLimitsEndsAsMalformed)
{
	const std::string ok = "HTTP/1.1 200 OK\r\n";
	// The chunk sizes are hexadecimal. 7ffffffd is 2147483645, which fits an int by itself, but
	// with the 3 bytes already received the body would reach 2147483648, one more than an int
	// holds. The check must therefore look at the sum.
	const std::string cases[] = {
	    ok + "Content-Length: -5\r\n\r\nhello",
	    ok + "Content-Length: 2147483647\r\n\r\n",
	    ok + "Content-Length: 99999999999999999999\r\n\r\n",
	    ok + "Transfer-Encoding: chunked\r\n\r\n-5\r\nhello\r\n",
	    ok + "Transfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\n",
	    ok + "Transfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n7ffffffd\r\n",
	    ok + "X-Long: " + std::string(70000, 'a') + "\r\n\r\n",
	    // A status no int holds; the first would wrap round to 200.
	    "HTTP/1.1 4294967496 OK\r\nContent-Length: 2\r\n\r\nhi",
	    "HTTP/1.1 2147483648 OK\r\n\r\n",
	    "HTTP/1.1 -2147483649 OK\r\n\r\n",
	};
	for (const std::string &reply : cases) {
		const Outcome outcome = Receive(reply);
		// The text is cut to 80 characters because one case carries a line of 70000.
		EXPECT_TRUE(outcome.done) << reply.substr(0, 80);
		EXPECT_EQ(outcome.status, HTTP_STATUS_MALFORMED) << reply.substr(0, 80);
	}
	// The largest allowed length is still read.
	EXPECT_EQ(Receive(ok + "Content-Length: 2147483646\r\n\r\nab"), (Outcome{false, 200, "ab"}));
}
} // namespace
