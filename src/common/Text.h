#pragma once

#include <cstdlib>
#include <memory>
#include <string>

// The decimal text of a number, with "-" before a negative one.
std::string IntegerToString(int number);

// The one cleaner for everything a player or a save can type: sign texts, labels and text
// fields. The colour escapes are the font's: 0x08 with a letter, 0x0F with three colour
// bytes, and 0x0E. Line breaks are never removed, at most turned into spaces.
//   dropNonPrintable   keeps plain printable ASCII only (no control bytes, no 0x7F, nothing from 0x80)
//   dropColourEscapes  removes the escapes with the bytes they carry
//   lineBreaksToSpaces turns 0x0A and 0x0D into spaces
//   digitsOnly         keeps only '0'..'9'
std::string CleanText(std::string text, bool dropNonPrintable, bool dropColourEscapes, bool lineBreaksToSpaces,
                      bool digitsOnly);

// The text with every ASCII capital made small; other bytes stay as they are.
std::string LowerCase(std::string text);

// Every byte other than an ASCII letter or digit written as '%' and two upper-case hex digits.
std::string UrlEncode(const std::string &text);

// C-string helpers. The append operations write after the buffer's text and terminate it;
// the caller provides the room (three bytes an input byte, plus one, when encoding).
void AppendUrlEncoded(char *buffer, const char *text);
void AppendCString(char *buffer, const char *text);

struct FreeDeleter
{
	void operator()(void *memory) const { std::free(memory); }
};
using MallocString = std::unique_ptr<char[], FreeDeleter>;

// A malloc'd copy with its terminating zero; null for null.
MallocString DuplicateCString(const char *text);

// The int that a string stream reads from the text: white space skipped, an optional sign,
// digits up to the first other character. 0 when there is no number or it does not fit.
int ParseInteger(const std::string &text);
