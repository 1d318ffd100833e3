/*
 * Turns an HTTP status number into a short English phrase by binary search in a constant table.
 * Besides the codes that servers send, the table has rows for 0 and for 600 to 605, whose texts
 * tell of an exchange that went wrong. A number without a row gets a fixed fallback text.
 */
#include "client/http/HTTP.h"

#include <algorithm>
#include <iterator>

namespace
{
struct StatusText
{
	// The search key: a new row must go in at its sorted place, or the binary search can miss
	// rows.
	int status;
	const char *text;
};

// In ascending order of status.
constexpr StatusText STATUS_TEXTS[] = {
    {0, "Status code 0 (bug?)"},
    {100, "Continue"},
    {101, "Switching Protocols"},
    {102, "Processing"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "Non-Authoritative Information"},
    {204, "No Content"},
    {205, "Reset Content"},
    {206, "Partial Content"},
    {207, "Multi-Status"},
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {306, "Switch Proxy"},
    {307, "Temporary Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Request Entity Too Large"},
    {414, "Request URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Requested Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {418, "I'm a teapot"},
    {422, "Unprocessable Entity"},
    {423, "Locked"},
    {424, "Failed Dependency"},
    {425, "Unordered Collection"},
    {426, "Upgrade Required"},
    {444, "No Response"},
    {450, "Blocked by Windows Parental Controls"},
    {499, "Client Closed Request"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {506, "Variant Also Negotiates"},
    {507, "Insufficient Storage"},
    {509, "Bandwidth Limit Exceeded"},
    {510, "Not Extended"},
    {600, "Internal Client Error"},
    {601, "Unsupported Protocol"},
    {602, "Server Not Found"},
    {603, "Malformed Response"},
    {604, "Network Not Available"},
    {605, "Request Timed Out"},
};
} // namespace

// Never null. The text is a string literal, valid for the whole run, and the caller must not free
// it.
const char *http_status_text(int status)
{
	// Stops at the first row not below the status: 404 lands on its own row, 420 on the one for
	// 422.
	const auto found = std::lower_bound(std::begin(STATUS_TEXTS), std::end(STATUS_TEXTS), status,
	                                    [](const StatusText &entry, int wanted) { return entry.status < wanted; });
	// The end is tested first because 700 lies past the last row, where nothing may be read; 420
	// fails the second test, since 422 differs.
	if (found == std::end(STATUS_TEXTS) || found->status != status)
		return "Unknown Status Code";
	return found->text;
}
