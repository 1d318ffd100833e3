/*
 * Converts between integers and text, cleans and encodes strings byte by byte, and appends or
 * copies C strings. The functions share no state, and AppendUrlEncoded gets its bytes from
 * UrlEncode.
 */
#include "common/Text.h"

#include <cstring>
#include <sstream>

std::string IntegerToString(int number)
{
	std::ostringstream stream;
	stream << number;
	return stream.str();
}

namespace
{
constexpr char ColourLetterEscape = 0x08;
constexpr char ColourBytesEscape = 0x0F;
constexpr char RestoreColourEscape = 0x0E;

bool Kept(signed char byte, bool dropNonPrintable, bool digitsOnly)
{
	if (digitsOnly && (byte < '0' || byte > '9'))
		return false;
	// Read as signed, every byte from 0x80 lies below 32.
	if (dropNonPrintable && (byte < 32 || byte == 127))
		return false;
	return true;
}
} // namespace

std::string CleanText(std::string text, bool dropNonPrintable, bool dropColourEscapes, bool lineBreaksToSpaces,
                      bool digitsOnly)
{
	size_t i = 0;
	// The index moves only past what stays: after an erase the following byte has slid into place
	// and is looked at next.
	while (i < text.size()) {
		const char byte = text[i];
		size_t escapeLength = 0;
		if (byte == ColourLetterEscape)
			escapeLength = 2;
		else if (byte == ColourBytesEscape)
			escapeLength = 4;
		else if (byte == RestoreColourEscape)
			escapeLength = 1;

		// An escape cut short by the end of the text is harmless: erase stops at the end, and an
		// index beyond it ends the loop.
		if (escapeLength) {
			if (dropColourEscapes)
				text.erase(i, escapeLength);
			else
				i += escapeLength; // the bytes it carries are not looked at
			continue;
		}
		// Tested before Kept, so a line break, or the space made from it, stays even under
		// digitsOnly.
		if (byte == '\n' || byte == '\r') {
			if (lineBreaksToSpaces)
				text[i] = ' ';
			i++;
			continue;
		}
		if (Kept(static_cast<signed char>(byte), dropNonPrintable, digitsOnly))
			i++;
		else
			text.erase(i, 1);
	}
	return text;
}

namespace
{
bool Unreserved(unsigned char byte)
{
	return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

constexpr char HexDigits[] = "0123456789ABCDEF";
} // namespace

std::string LowerCase(std::string text)
{
	for (char &character : text)
		if (character >= 'A' && character <= 'Z')
			character = char(character - 'A' + 'a');
	return text;
}

std::string UrlEncode(const std::string &text)
{
	std::string encoded;
	encoded.reserve(text.size() * 3);
	for (unsigned char byte : text) {
		if (Unreserved(byte)) {
			encoded += char(byte);
		} else {
			encoded += '%';
			// The unsigned byte keeps both indexes within 0..15: 0xE9 gives 14 and 9, written
			// "%E9".
			encoded += HexDigits[byte >> 4];
			encoded += HexDigits[byte & 0xF];
		}
	}
	return encoded;
}

void AppendUrlEncoded(char *buffer, const char *text)
{
	const std::string encoded = UrlEncode(text);
	// The extra byte copied is the terminating zero.
	std::memcpy(buffer + std::strlen(buffer), encoded.c_str(), encoded.size() + 1);
}

void AppendCString(char *buffer, const char *text)
{
	std::memcpy(buffer + std::strlen(buffer), text, std::strlen(text) + 1);
}

MallocString DuplicateCString(const char *text)
{
	if (!text)
		return nullptr;
	const size_t size = std::strlen(text) + 1;
	// Must come from malloc, since MallocString releases with free; a failed allocation returns
	// null.
	MallocString copy(static_cast<char *>(std::malloc(size)));
	if (copy)
		std::memcpy(copy.get(), text, size);
	return copy;
}

int ParseInteger(const std::string &text)
{
	std::istringstream stream(text);
	int number = 0;
	// A number out of range fails the stream but leaves the nearest limit in the variable, so 0 is
	// returned explicitly.
	if (!(stream >> number))
		return 0;
	return number;
}
