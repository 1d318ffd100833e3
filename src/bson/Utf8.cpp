#include "bson/Bson.h"

namespace
{
// Length of the sequence that begins with c.
int SequenceLength(unsigned char c)
{
	if (c <= 0xBF)
		return 1;
	if (c <= 0xDF)
		return 2;
	if (c <= 0xEF)
		return 3;
	if (c <= 0xF7)
		return 4;
	if (c <= 0xFB)
		return 5;
	return 6;
}

bool IsContinuation(unsigned char c)
{
	return c >= 0x80 && c <= 0xBF;
}

// Stray continuation bytes, the overlong leads C0 and C1, leads above F4, and code
// points above U+10FFFF are refused; encoded surrogates pass, as they always have.
bool SequenceValid(const unsigned char *s, int length)
{
	const unsigned char c = s[0];
	if (length >= 5)
		return false;
	if ((c >= 0x80 && c <= 0xC1) || c > 0xF4)
		return false;
	if (length == 4 && (!IsContinuation(s[3]) || !IsContinuation(s[2])))
		return false;
	if (length == 3 && !IsContinuation(s[2]))
		return false;
	if (length >= 2) {
		const unsigned char second = s[1];
		if (second > 0xBF)
			return false;
		if (c == 0xE0 && second < 0xA0)
			return false;
		if (c == 0xF0 && second < 0x90)
			return false;
		if (c == 0xF4 && second > 0x8F)
			return false;
		if (c != 0xE0 && c != 0xF0 && second < 0x80)
			return false;
	}
	return true;
}

// Walks the text sequence by sequence; with keyChecks set, records '$' and '.' too.
bool TextValid(BsonBuffer *buffer, const char *text, int length, bool keyChecks)
{
	const auto *bytes = reinterpret_cast<const unsigned char *>(text);
	if (keyChecks && length > 0 && bytes[0] == '$')
		buffer->err |= BSON_FIELD_INIT_DOLLAR;
	int position = 0;
	while (position < length) {
		const int sequence = SequenceLength(bytes[position]);
		if (position + sequence > length || !SequenceValid(bytes + position, sequence))
			return false;
		if (keyChecks && bytes[position] == '.')
			buffer->err |= BSON_FIELD_HAS_DOT;
		position += sequence;
	}
	return true;
}
} // namespace

int CheckBsonKey(BsonBuffer *buffer, const char *key, int length)
{
	if (TextValid(buffer, key, length, true))
		return 0;
	buffer->err |= BSON_NOT_UTF8;
	return -1;
}

int ValidateBsonString(BsonBuffer *buffer, const char *text, int length)
{
	if (TextValid(buffer, text, length, false))
		return 0;
	buffer->err |= BSON_NOT_UTF8;
	return -1;
}
