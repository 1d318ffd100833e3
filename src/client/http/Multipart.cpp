/*
 * Builds multipart form bodies and picks a boundary that does not occur in the data. FindBoundary
 * must run over the values first; its result then goes to AppendPart for each field and to
 * AppendClosingLine at the end.
 */
#include "client/http/Multipart.h"

#include "client/http/HTTP.h"

#include <array>
#include <cstring>

namespace
{
constexpr char BOUNDARY_CHARACTERS[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int CHARACTER_COUNT = 62;

// The index must match the order of BOUNDARY_CHARACTERS: '0' is 0, 'A' is 10 and 'a' is 36.
int CharacterIndex(unsigned char byte)
{
	if (byte >= '0' && byte <= '9')
		return byte - '0';
	if (byte >= 'A' && byte <= 'Z')
		return byte - 'A' + 10;
	if (byte >= 'a' && byte <= 'z')
		return byte - 'a' + 36;
	return -1;
}

// How often each character follows the prefix in the parts.
std::array<long long, CHARACTER_COUNT> CountFollowers(const std::vector<std::string_view> &parts,
                                                      std::string_view prefix)
{
	std::array<long long, CHARACTER_COUNT> counts{};
	const std::size_t n = prefix.size();
	for (const std::string_view part : parts) {
		if (part.size() <= n)
			continue;
		// Stops where a character still follows the prefix. An empty prefix matches everywhere, so
		// the first pass counts all the characters.
		for (std::size_t p = 0; p + n < part.size(); p++) {
			if (part.compare(p, n, prefix) != 0)
				continue;
			const int index = CharacterIndex((unsigned char)part[p + n]);
			if (index >= 0)
				counts[index]++;
		}
	}
	return counts;
}
} // namespace

std::optional<std::string> FindBoundary(const std::vector<std::string_view> &parts, std::string prefix,
                                        std::size_t limit)
{
	for (;;) {
		const auto counts = CountFollowers(parts, prefix);
		int least = 0;
		for (int i = 1; i < CHARACTER_COUNT; i++)
			if (counts[i] < counts[least])
				least = i;
		prefix += BOUNDARY_CHARACTERS[least];
		// No part holds the prefix followed by this character, so the grown prefix is free. If the
		// only part is "0A", '0' is counted once and '1' never, which gives "1".
		if (counts[least] == 0)
			return prefix;
		if (prefix.size() >= limit)
			return std::nullopt;
	}
}

void AppendPart(std::string &body, const std::string &boundary, std::string_view name, std::string_view data)
{
	body += "--" + boundary + "\r\n";
	body += "Content-transfer-encoding: binary\r\n";
	// Split at the first colon: "a:b:c" becomes field "a" with file name "b:c".
	const std::size_t colon = name.find(':');
	body += "content-disposition: form-data; name=\"";
	body += name.substr(0, colon);
	body += "\"";
	if (colon != std::string_view::npos) {
		body += "; filename=\"";
		body += name.substr(colon + 1);
		body += "\"";
	}
	body += "\r\n\r\n";
	body += data;
	body += "\r\n";
}

void AppendClosingLine(std::string &body, const std::string &boundary)
{
	body += "--" + boundary + "--\r\n";
}

std::string http_find_multipart_boundary(const HTTPForm &form, std::string &prefix)
{
	std::vector<std::string_view> values;
	for (const auto &field : form)
		values.push_back(field.second);
	// Without a limit the search ends at the latest when the prefix is as long as the longest
	// value, so there is a result to dereference.
	prefix = *FindBoundary(values, prefix, std::string::npos);
	return prefix;
}

std::string http_multipart_body(const HTTPForm &form, const std::string &boundary)
{
	std::string body;
	for (const auto &[name, value] : form)
		AppendPart(body, boundary, name, value);
	AppendClosingLine(body, boundary);
	return body;
}
