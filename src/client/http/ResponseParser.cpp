/*
 * Parses an HTTP reply one byte at a time and keeps its whole state in the connection, so input
 * may be split anywhere. While remaining is not 0, bytes go to the body; otherwise they collect
 * into a line, which CompleteLine reads as a chunk size, status, header or blank line. The helpers
 * that handle input return true once the request is done, whether it finished or failed.
 */
#include "client/http/ResponseParser.h"

#include "client/http/HTTP.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <new>
#include <optional>
#include <string_view>

namespace
{
constexpr int INITIAL_BODY_CAPACITY = 256;
constexpr int LARGEST_CAPACITY = 0x7FFFFFFF;

// Returns true for "done", not for success, so that callers can end the parse with one return
// statement.
bool Fail(HTTPConnection &connection)
{
	connection.status = HTTP_STATUS_MALFORMED;
	connection.state = HTTP_STATE_DONE;
	return true;
}

bool Finish(HTTPConnection &connection)
{
	connection.state = HTTP_STATE_DONE;
	return true;
}

// Room for one more byte and the terminating zero; false when it cannot be had.
bool MakeRoom(HTTPConnection &connection)
{
	// One byte stays spare for the terminating zero: a buffer of 256 takes 255 body bytes and then
	// grows to 512.
	if (connection.body_buffer && connection.body_len < connection.body_cap - 1)
		return true;
	if (connection.body_len >= HTTP_MAX_BODY)
		return false;
	// Doubling stops above half the largest int, where it would overflow, and goes straight to the
	// largest capacity.
	const int capacity = !connection.body_buffer                      ? INITIAL_BODY_CAPACITY
	                     : connection.body_cap > LARGEST_CAPACITY / 2 ? LARGEST_CAPACITY
	                                                                  : connection.body_cap * 2;
	void *grown = std::realloc(connection.body_buffer.get(), std::size_t(capacity));
	if (!grown)
		return false;
	(void)connection.body_buffer.release();
	connection.body_buffer.reset(static_cast<char *>(grown));
	connection.body_cap = capacity;
	return true;
}

std::string_view SkipBlanks(std::string_view text)
{
	while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
		text.remove_prefix(1);
	return text;
}

int DigitValue(char c, int base)
{
	// 36 is above the bases used here, so other characters give -1. Upper-case hex digits need no
	// case of their own, because LineByte lowers the letters.
	int value = 36;
	if (c >= '0' && c <= '9')
		value = c - '0';
	else if (c >= 'a' && c <= 'z')
		value = c - 'a' + 10;
	return value < base ? value : -1;
}

// A number as the C library's strtol reads one: leading white space, a sign, digits in the
// base up to the first other character (for base 16 an optional "0x"), 0 without digits.
// Nothing for a number outside lowest..highest, so a huge one can never wrap into range.
std::optional<long long> ReadNumber(std::string_view text, int base, long long lowest, long long highest)
{
	while (!text.empty() && (text.front() == ' ' || (text.front() >= '\t' && text.front() <= '\r')))
		text.remove_prefix(1);
	bool negative = false;
	if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
		negative = text.front() == '-';
		text.remove_prefix(1);
	}
	// The prefix is skipped only when a hex digit follows: "0x1f" is 31, but "0xg" reads as 0 and
	// stops at the x.
	if (base == 16 && text.size() > 2 && text[0] == '0' && text[1] == 'x' && DigitValue(text[2], 16) >= 0)
		text.remove_prefix(2);
	const long long largestMagnitude = std::max(highest, -lowest);
	long long magnitude = 0;
	for (; !text.empty() && DigitValue(text.front(), base) >= 0; text.remove_prefix(1)) {
		magnitude = magnitude * base + DigitValue(text.front(), base);
		// Checked after each digit, which keeps the next multiplication far from overflowing a
		// long long.
		if (magnitude > largestMagnitude)
			return std::nullopt;
	}
	const long long value = negative ? -magnitude : magnitude;
	if (value < lowest || value > highest)
		return std::nullopt;
	return value;
}

// A byte count: nothing when it is negative or beyond the limit.
std::optional<long long> ReadCount(std::string_view text, int base, long long limit)
{
	return ReadNumber(text, base, 0, limit);
}

bool StartsWith(std::string_view line, std::string_view prefix)
{
	return line.substr(0, prefix.size()) == prefix;
}

bool ReadChunkSize(HTTPConnection &connection, std::string_view line)
{
	// Drops any chunk extension: "1a;name=x" leaves "1a", which is 26 bytes.
	line = line.substr(0, line.find(';'));
	const auto size = ReadCount(line, 16, HTTP_MAX_BODY);
	if (!size || connection.body_len + *size > HTTP_MAX_BODY)
		return Fail(connection);
	connection.remaining = *size;
	connection.awaiting_chunk_size = false;
	// The last chunk. With chunked cleared, the blank line that follows can finish the request in
	// EndOfHeaders.
	if (*size == 0)
		connection.chunked = false;
	return false;
}

// After the headers, and after each chunk's data.
bool EndOfHeaders(HTTPConnection &connection)
{
	connection.remaining = connection.content_length;
	connection.awaiting_chunk_size = connection.chunked;
	// A 100 reply is only interim, so the parser goes on to the next status line, which replaces
	// the status.
	if (connection.content_length == 0 && !connection.chunked && connection.status != 100)
		return Finish(connection);
	return false;
}

bool ReadStatusLine(HTTPConnection &connection, std::string_view line)
{
	const std::size_t blank = line.find(' ');
	if (blank == std::string_view::npos)
		return Fail(connection);
	// Any number an int holds is the status as the server gave it, however odd; one beyond
	// that cannot be stored faithfully and is not let through as some other status.
	const auto status = ReadNumber(line.substr(blank + 1), 10, INT_MIN, INT_MAX);
	if (!status)
		return Fail(connection);
	connection.status = int(*status);
	return false;
}

bool ReadHeader(HTTPConnection &connection, std::string_view line)
{
	if (StartsWith(line, "content-length: ")) {
		const auto length = ReadCount(SkipBlanks(line.substr(16)), 10, HTTP_MAX_BODY);
		if (!length)
			return Fail(connection);
		connection.content_length = *length;
	} else if (StartsWith(line, "transfer-encoding: ")) {
		if (SkipBlanks(line.substr(19)) == "chunked")
			connection.chunked = true;
	} else if (StartsWith(line, "connection: ")) {
		if (SkipBlanks(line.substr(12)) == "close")
			connection.server_close = true;
	}
	return false;
}

bool CompleteLine(HTTPConnection &connection)
{
	// A view into line_buffer, so the buffer may be cleared only after the line has been handled.
	const std::string_view line = connection.line_buffer;
	bool done;
	// Tested first, because a line in this position is a size whatever it looks like.
	if (connection.awaiting_chunk_size)
		done = ReadChunkSize(connection, line);
	else if (line.empty())
		done = EndOfHeaders(connection);
	else if (StartsWith(line, "http/"))
		done = ReadStatusLine(connection, line);
	else
		done = ReadHeader(connection, line);
	connection.line_buffer.clear();
	return done;
}

bool BodyByte(HTTPConnection &connection, char byte)
{
	if (!MakeRoom(connection))
		return Fail(connection);
	connection.remaining--;
	connection.body_buffer[connection.body_len++] = byte;
	// In a chunked reply the end of a chunk is not the end of the body; the line break after it
	// leads to EndOfHeaders, which asks for the next size.
	if (connection.remaining == 0 && !connection.chunked)
		return Finish(connection);
	return false;
}

bool LineByte(HTTPConnection &connection, char byte)
{
	if (byte == '\r')
		return false;
	if (byte == '\n')
		return CompleteLine(connection);
	if (connection.line_buffer.size() >= HTTP_MAX_LINE)
		return Fail(connection);
	// Lowering the letters lets header names and values be compared without regard to case. Body
	// bytes do not pass through here.
	connection.line_buffer += byte >= 'A' && byte <= 'Z' ? char(byte - 'A' + 'a') : byte;
	return false;
}
} // namespace

bool ParseResponseBytes(HTTPConnection &connection, const char *bytes, std::size_t count)
{
	try {
		for (std::size_t i = 0; i < count; i++) {
			const bool done =
			    connection.remaining != 0 ? BodyByte(connection, bytes[i]) : LineByte(connection, bytes[i]);
			if (done)
				return true;
		}
	} catch (const std::bad_alloc &) {
		return Fail(connection);
	}
	return false;
}
