/*
 * Checks the headers and body that the HTTP client builds for a request, reading them from the
 * connection object itself rather than from a peer. Requests come from the begin functions, and
 * Inspect copies their text out and then ends them. The expected strings are written out in full,
 * so a change in header order, line ends or part layout fails a test. The boundary search and the
 * body builder are also called directly on a form.
 */
#include "client/http/HTTP.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace
{
const std::string uri = "http://127.0.0.1:9/Vote.api";

// Whatever the request would send, looked at before it is sent.
struct Begun
{
	std::string headers;
	std::string body;
};

// Takes the connection over and ends it. The copies must be made first, since the close call takes
// ownership and leaves nothing to read.
Begun Inspect(std::unique_ptr<HTTPConnection> connection)
{
	Begun begun{connection->extra_headers, connection->request_body};
	http_request_abort(*connection);
	http_request_close(std::move(connection));
	return begun;
}

class MultipartTest : public ::testing::Test
{
protected:
	void SetUp() override { http_init(""); }
};

TEST_F(MultipartTest, AuthenticationHeadersNameTheUserBySessionOrByName)
{
	struct Case
	{
		const char *user, *password, *session;
		std::string headers;
	};
	// A missing or empty user gives no headers, even with a session. Otherwise a session with text
	// selects the id form and a null or empty one the name form. A password puts the hash in
	// front.
	const Case cases[] = {
	    {nullptr, nullptr, "s", ""},
	    {"", nullptr, "s", ""},
	    {"0", nullptr, "", "X-Auth-User: 0\r\n"},
	    {"name", nullptr, nullptr, "X-Auth-User: name\r\n"},
	    {"5", nullptr, "s1", "X-Auth-User-Id: 5\r\nX-Auth-Session-Key: s1\r\n"},
	    // md5("5-pw")
	    {"5", "pw", "s1",
	     "X-Auth-Hash: c1b7a703bb7c1e0c2b51b470ba9627bc\r\nX-Auth-User-Id: 5\r\nX-Auth-Session-Key: s1\r\n"},
	};
	for (const Case &c : cases) {
		auto connection = http_request_begin(nullptr, uri, nullptr, 0, false);
		http_set_auth_headers(*connection, c.user, c.password, c.session);
		EXPECT_EQ(Inspect(std::move(connection)).headers, c.headers) << (c.user ? c.user : "(none)");
	}
}

TEST_F(MultipartTest, AMultipartPostCarriesEachPartWithItsNameAndFileName)
{
	const char *names[] = {"ID", "Data:save.bin", nullptr};
	const char *parts[] = {"12", "a\0b", nullptr};
	// The lengths are handed over because the second part holds a zero byte: it counts 3 bytes,
	// where a search for its end would stop after 1.
	const int lengths[] = {2, 3};
	const Begun begun = Inspect(http_multipart_post_begin(uri, names, parts, lengths, "5", nullptr, "s1"));
	EXPECT_EQ(begun.headers, "X-Auth-User-Id: 5\r\nX-Auth-Session-Key: s1\r\n"
	                         "Content-type: multipart/form-data; boundary=0\r\n");
	EXPECT_EQ(begun.body, std::string("--0\r\nContent-transfer-encoding: binary\r\n"
	                                  "content-disposition: form-data; name=\"ID\"\r\n\r\n12\r\n"
	                                  "--0\r\nContent-transfer-encoding: binary\r\n"
	                                  "content-disposition: form-data; name=\"Data\"; filename=\"save.bin\"\r\n\r\n"
	                                  "a\0b\r\n--0--\r\n",
	                                  209));
}

TEST_F(MultipartTest, TheMultipartHeadersFollowWhatTheCallerGave)
{
	const char *names[] = {"ID", "Action", nullptr};
	const char *parts[] = {"1", "Up", nullptr};
	// User, password and session, in that order. Here an empty session still gives the id form,
	// with an empty key; only a null one selects the name.
	const std::pair<std::array<const char *, 3>, std::string> cases[] = {
	    {{"5", nullptr, "s1"}, "X-Auth-User-Id: 5\r\nX-Auth-Session-Key: s1\r\n"},
	    {{"5", nullptr, ""}, "X-Auth-User-Id: 5\r\nX-Auth-Session-Key: \r\n"},
	    {{"name", nullptr, nullptr}, "X-Auth-User: name\r\n"},
	    {{"name", "pw", nullptr},
	     // md5("name-pw")
	     "X-Auth-Objects: ID Action\r\nX-Auth-Hash: bc4614966947d94bf4b55655f4949bc1\r\nX-Auth-User: name\r\n"},
	    {{nullptr, "pw", "s1"}, ""},
	};
	for (const auto &[credentials, headers] : cases) {
		const auto [user, password, session] = credentials;
		const Begun begun = Inspect(http_multipart_post_begin(uri, names, parts, nullptr, user, password, session));
		EXPECT_EQ(begun.headers, headers + "Content-type: multipart/form-data; boundary=0\r\n");
	}
	// Without names there is no body: a GET with no content type.
	const Begun get = Inspect(http_multipart_post_begin(uri, nullptr, nullptr, nullptr, "5", nullptr, "s1"));
	EXPECT_EQ(get.headers, "X-Auth-User-Id: 5\r\nX-Auth-Session-Key: s1\r\n");
	EXPECT_EQ(get.body, "");
}

TEST_F(MultipartTest, TheBoundaryIsTheShortestTextTheLeastFrequentCharactersMake)
{
	const std::string alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
	// In the last form 0 occurs three times and each other character twice, so 1 begins the
	// boundary. As 1 occurs in the text, it grows to 10, which does not.
	const std::pair<HTTPForm, std::string> forms[] = {
	    {{}, "0"},
	    {{{"a", ""}}, "0"},
	    {{{"a", "0"}}, "1"},
	    {{{"0", "123"}, {"b", "x"}}, "0"}, // names are not searched
	    {{{"a", alphabet}}, "00"},
	    {{{"a", "00"}, {"b", "0"}}, "1"},
	    {{{"a", alphabet + "00" + alphabet.substr(1)}}, "10"},
	};
	for (const auto &[form, boundary] : forms) {
		std::string prefix;
		EXPECT_EQ(http_find_multipart_boundary(form, prefix), boundary);
		EXPECT_EQ(prefix, boundary);
	}
	const char *names[] = {"a", nullptr};
	const char *parts[] = {alphabet.c_str(), nullptr};
	EXPECT_NE(Inspect(http_multipart_post_begin(uri, names, parts, nullptr, nullptr, nullptr, nullptr))
	              .headers.find("boundary=00\r\n"),
	          std::string::npos);
}

TEST_F(MultipartTest, AFormBodyHasTheLayoutOfAMultipartPost)
{
	// The parts are expected in the order of their names, not in the order given here, so File
	// comes before Name.
	const HTTPForm form = {{"Name", "x"}, {"File:a.czv", "y"}};
	EXPECT_EQ(http_multipart_body(form, "B"),
	          "--B\r\nContent-transfer-encoding: binary\r\n"
	          "content-disposition: form-data; name=\"File\"; filename=\"a.czv\"\r\n\r\ny\r\n"
	          "--B\r\nContent-transfer-encoding: binary\r\n"
	          "content-disposition: form-data; name=\"Name\"\r\n\r\nx\r\n"
	          "--B--\r\n");
}
} // namespace
