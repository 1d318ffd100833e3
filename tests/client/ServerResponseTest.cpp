/*
 * Feeds status codes and bodies straight to Client::CheckServerResponse, without a network, and
 * checks the result together with the text left in GetLastError. A table covers the plain-text and
 * JSON forms of reply, and a second test checks that a success wipes out an earlier error.
 */
#include "InDirectory.h"
#include "client/Client.h"

#include <optional>

namespace
{
using ServerResponseTest = InDirectory;

struct Case
{
	bool json;
	int status;
	// nullopt is passed on as a null pointer, which is not the same as an empty text.
	std::optional<std::string> body;
	Client::CallResult result;
	std::string error; // a prefix when it ends in ": "
};

// An expected "Could not read response: " accepts any longer text that starts with it, but not the
// bare prefix. Anything else, the empty string included, must match exactly.
bool Matches(const std::string &error, const std::string &expected)
{
	// The size test comes first because size() - 2 would wrap around on a shorter string.
	const bool prefix = expected.size() >= 2 && expected.compare(expected.size() - 2, 2, ": ") == 0;
	return prefix ? error.compare(0, expected.size(), expected) == 0 && error.size() > expected.size()
	              : error == expected;
}

TEST_F(ServerResponseTest, EveryReplyIsJudgedByItsStatusThenByItsText)
{
	// A 302 passes even without a body, and a 404 fails even with Status 1 in it. With a 200,
	// plain text must begin with a capital OK, so "Ok no" is an error. In JSON a missing Status
	// counts as success, and an Error beside Status 1 is ignored. "Error: 503" is read as the HTTP
	// code; "later" gives code 0, and 99999999999 is reported without being cut to 32 bits.
	const Case cases[] = {
	    {true, 302, std::nullopt, Client::OK, ""},
	    {false, 302, "anything", Client::OK, ""},
	    {true, 200, std::nullopt, Client::Failed, "HTTP Error 603: Malformed Response"},
	    {false, 200, std::nullopt, Client::Failed, "HTTP Error 603: Malformed Response"},
	    {true, 404, "{\"Status\": 1}", Client::Failed, "HTTP Error 404: Not Found"},
	    {false, 605, std::nullopt, Client::Failed, "HTTP Error 605: Request Timed Out"},
	    {false, 200, "OK then", Client::OK, ""},
	    {false, 200, "Ok no", Client::Failed, "Ok no"},
	    {false, 200, "Banned for spam", Client::Failed, "Banned for spam"},
	    {true, 200, "{}", Client::OK, ""},
	    {true, 200, "[]", Client::OK, ""},
	    {true, 200, "null", Client::OK, ""},
	    {true, 200, "7", Client::OK, ""},
	    {true, 200, "{\"Other\": 1}", Client::OK, ""},
	    {true, 200, "{\"Status\": 1, \"Error\": \"ignored\"}", Client::OK, ""},
	    {true, 200, "{\"Status\": 0}", Client::Failed, "Unspecified Error"},
	    {true, 200, "{\"Status\": 0, \"Error\": \"Save is locked\"}", Client::Failed, "Save is locked"},
	    {true, 200, "{\"Status\": 2, \"Error\": 5}", Client::Failed, "5"},
	    {true, 200, "[1, 2]", Client::Failed, "Could not read response: "},
	    {true, 200, "{\"Status\": \"one\"}", Client::Failed, "Could not read response: "},
	    {true, 200, "{\"Status\": 0, \"Error\": {\"a\": 1}}", Client::Failed, "Could not read response: "},
	    // Without the rule that the whole text is one document, "404" would read as a number.
	    {true, 200, "404 Not Found", Client::Failed, "Could not read response: "},
	    {true, 200, "Error: 503", Client::Failed, "HTTP Error 503: Service Unavailable"},
	    {true, 200, "Error: later", Client::Failed, "HTTP Error 0: Status code 0 (bug?)"},
	    {true, 200, "Error: 99999999999", Client::Failed, "HTTP Error 99999999999: Unknown Status Code"},
	};
	// Shared by the whole table, so an error left over from a failing row would show up in a later
	// row that expects none.
	Client client;
	for (const Case &test : cases) {
		const char *body = test.body ? test.body->c_str() : nullptr;
		EXPECT_EQ(client.CheckServerResponse(body, test.status, test.json), test.result)
		    << test.status << " " << test.body.value_or("(none)");
		EXPECT_TRUE(Matches(client.GetLastError(), test.error))
		    << client.GetLastError() << " for " << test.body.value_or("(none)");
	}
}

TEST_F(ServerResponseTest, ASuccessClearsTheErrorOfTheCallBefore)
{
	Client client;
	// Leaves an error behind on purpose; without it the empty text at the end would prove nothing.
	client.CheckServerResponse(nullptr, 500, true);
	EXPECT_EQ(client.GetLastError(), "HTTP Error 500: Internal Server Error");
	EXPECT_EQ(client.CheckServerResponse("OK", 200, false), Client::OK);
	EXPECT_EQ(client.GetLastError(), "");
}
} // namespace
