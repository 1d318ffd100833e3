/*
 * Walks the elements of a document in place and reads their values without copying, so returned
 * pointers and views last only as long as the underlying bytes. Init or InitFromBuffer sets the
 * bounds, then Next reports one element at a time after ElementFits has checked its key and,
 * through ValueSize, its value. The accessors do no bounds checks and rely on that, so call them
 * only on an element that Next or Find has reported. A return of 0 can mean a normal end or bad
 * data; broken tells them apart.
 */
#include "bson/Bson.h"
#include "bson/Layout.h"

#include <climits>
#include <cmath>
#include <cstring>

using namespace bson_layout;

namespace
{
// The known types run from 0 to 18 without gaps, so one comparison is enough to spot an unknown
// one.
constexpr int LAST_KNOWN_TYPE = BSON_LONG;

// Comparing a count with the distance left avoids forming a pointer past the data. A start beyond
// the end gives a negative distance and fails too.
bool Fits(const char *from, std::int64_t bytes, const char *end)
{
	return !end || (bytes >= 0 && bytes <= end - from);
}

// The key's zero byte, or null when it does not come before the end.
const char *KeyEnd(const char *key, const char *end)
{
	if (!end)
		return key + std::strlen(key);
	const void *zero = key < end ? std::memchr(key, 0, std::size_t(end - key)) : nullptr;
	return static_cast<const char *>(zero);
}

// Whether the element under the cursor may be reported: its type byte and key lie in the
// data and, for a known type, so does its whole value. An unknown type is reported as it
// stands; stepping past it is fatal.
bool ElementFits(const BsonIterator &it)
{
	if (it.end && it.cursor >= it.end)
		return false;
	const int type = static_cast<unsigned char>(it.cursor[0]);
	if (type == BSON_EOO)
		return true;
	// Finding the key's zero within the bound is what lets Key and Value use plain strlen later.
	const char *keyEnd = KeyEnd(it.cursor + 1, it.end);
	if (!keyEnd)
		return false;
	if (type > LAST_KNOWN_TYPE)
		return true;
	std::int64_t size;
	return ValueSize(type, keyEnd + 1, it.end, size);
}

// Bounds a view of a whole document by its own length field.
const char *DocumentEnd(const char *document)
{
	// A length below 5 cannot be a document. The end then equals the first cursor position, so the
	// first Next returns 0 and sets broken.
	const std::int32_t length = ReadInt32(document);
	return document + (length >= 5 ? length : 4);
}

// Converting an out-of-range double to int is undefined, so such values are clamped: 3e9 gives
// INT_MAX. Others lose their fraction, -2.7 becoming -2.
int SaturatedInt(double value)
{
	if (std::isnan(value))
		return 0;
	if (value >= double(INT_MAX))
		return INT_MAX;
	if (value <= double(INT_MIN))
		return INT_MIN;
	return int(value);
}

std::int64_t SaturatedLong(double value)
{
	if (std::isnan(value))
		return 0;
	// INT64_MAX has no exact double; this constant is 2^63, the first value too large to convert.
	if (value >= 9.2233720368547758e18)
		return INT64_MAX;
	if (value <= -9.2233720368547758e18)
		return INT64_MIN;
	return std::int64_t(value);
}
} // namespace

// Measures a value from its type and its own length fields, and returns true only if all of it
// lies before the end. Use size only after a true result, as it may be set before a later check
// fails.
bool bson_layout::ValueSize(int type, const char *value, const char *end, std::int64_t &size)
{
	// Reads a leading length, rejects one below the minimum, and adds the bytes that length does
	// not count. For the string "hi" the length is 3 and the extra 4, so the size is 7.
	auto counted = [&](std::int64_t minimum, std::int64_t extra) {
		if (!Fits(value, 4, end))
			return false;
		const std::int32_t n = ReadInt32(value);
		if (n < minimum)
			return false;
		size = std::int64_t(n) + extra;
		return true;
	};
	bool known = true;
	switch (type) {
	case BSON_EOO:
	case BSON_UNDEFINED:
	case BSON_NULL:
		size = 0;
		break;
	case BSON_DOUBLE:
	case BSON_DATE:
	case BSON_TIMESTAMP:
	case BSON_LONG:
		size = 8;
		break;
	case BSON_STRING:
	case BSON_CODE:
	case BSON_SYMBOL:
		known = counted(0, 4);
		break;
	case BSON_OBJECT:
	case BSON_ARRAY:
		// A document's length already counts itself and the terminator, hence the minimum of 5 and
		// no extra.
		known = counted(5, 0);
		break;
	case BSON_CODEWSCOPE: {
		// Total, code length, the code, and a scope document of at least 5 bytes that
		// ends within the total.
		known = counted(14, 0) && Fits(value, 8, end) && ReadInt32(value + 4) >= 1 &&
		        std::int64_t(ReadInt32(value + 4)) <= size - 13;
		// The scope's length is read only once its four bytes are known to be in the data. For
		// code "x" and an empty scope the total is 15 and the code length 2, so the scope starts
		// at 10 and 10 + 5 just fits.
		if (known) {
			const std::int64_t scopeAt = 8 + std::int64_t(ReadInt32(value + 4));
			known = Fits(value, scopeAt + 4, end) && ReadInt32(value + scopeAt) >= 5 &&
			        scopeAt + ReadInt32(value + scopeAt) <= size;
		}
		break;
	}
	case BSON_BINDATA:
		// The old subtype needs room for its inner length; without the test for 9, BinaryLength
		// could go negative.
		known = counted(0, 5) && Fits(value, 5, end) &&
		        (static_cast<unsigned char>(value[4]) != BSON_BIN_BINARY_OLD || size >= 9);
		break;
	case BSON_OID:
		size = 12;
		break;
	case BSON_BOOL:
		size = 1;
		break;
	case BSON_REGEX: {
		const char *patternEnd = KeyEnd(value, end);
		const char *optionsEnd = patternEnd ? KeyEnd(patternEnd + 1, end) : nullptr;
		known = optionsEnd != nullptr;
		if (known)
			size = optionsEnd + 1 - value;
		break;
	}
	case BSON_DBREF:
		known = counted(0, 16);
		break;
	case BSON_INT:
		size = 4;
		break;
	default:
		return false;
	}
	return known && Fits(value, size, end);
}

void BsonIterator::Init(const BsonBuffer *buffer)
{
	if (!buffer->data) {
		// No bytes at all: nothing to report, and no end to bound a walk by.
		cursor = end = nullptr;
		first = 0;
		broken = 1;
		return;
	}
	const int size = buffer->dataSize;
	// The bound is dataSize, not the document's length field, so a sized view stops at the bytes
	// it was given. With fewer than 4 bytes the cursor is put at the end, and the first Next sets
	// broken.
	cursor = buffer->data + (size < 4 ? (size > 0 ? size : 0) : 4);
	end = buffer->data + (size > 0 ? size : 0);
	first = 1;
	broken = 0;
}

void BsonIterator::InitFromBuffer(const char *document)
{
	cursor = document + 4;
	end = DocumentEnd(document);
	first = 1;
	broken = 0;
}

int BsonIterator::Next()
{
	// The first call reports the element already under the cursor; later calls step over the
	// current one before reporting.
	if (first) {
		first = 0;
		if (!ElementFits(*this)) {
			broken = 1;
			return 0;
		}
		return static_cast<unsigned char>(cursor[0]);
	}
	if (broken || (end && cursor >= end))
		return 0;
	const int type = static_cast<unsigned char>(cursor[0]);
	if (type > LAST_KNOWN_TYPE) {
		// The prefix takes 14 characters, which leaves 18 for the number, more than the 12
		// BsonIndexKey asks for.
		char message[32] = "unknown type: ";
		BsonIndexKey(message + std::strlen(message), type);
		BsonFatal(message);
	}
	if (type == BSON_EOO)
		return 0;
	std::int64_t size = 0;
	// The result can be ignored because this element passed ElementFits when it was reported.
	ValueSize(type, Value(), end, size);
	cursor = Value() + size;
	// Running out exactly after a complete value counts as a normal end, even without a
	// terminator, so broken stays 0.
	if (end && cursor >= end)
		return 0;
	if (!ElementFits(*this)) {
		broken = 1;
		return 0;
	}
	return static_cast<unsigned char>(cursor[0]);
}

// Peeks at the type byte without stepping or checking that the element fits.
int BsonIterator::More() const
{
	if (!cursor || (end && cursor >= end))
		return 0;
	return static_cast<unsigned char>(cursor[0]);
}

int BsonIterator::Find(const BsonBuffer *buffer, const char *key)
{
	// Restarts from the front, so with duplicate keys the first one is found. On success the
	// iterator stays on the match, ready for the accessors.
	Init(buffer);
	for (int type = Next(); type; type = Next()) {
		if (std::strcmp(Key(), key) == 0)
			return type;
	}
	return 0;
}

int BsonIterator::Type() const
{
	// The byte is sign-extended here but not in Next: 0xFF is -1 from this method and 255 from
	// Next.
	return static_cast<signed char>(cursor[0]);
}

const char *BsonIterator::Key() const
{
	return cursor + 1;
}

const char *BsonIterator::Value() const
{
	const char *key = Key();
	return key + std::strlen(key) + 1;
}

int BsonIterator::RawInt() const
{
	return ReadInt32(Value());
}

std::int64_t BsonIterator::RawLong() const
{
	return ReadInt64(Value());
}

double BsonIterator::RawDouble() const
{
	return ReadDouble(Value());
}

int BsonIterator::RawBool() const
{
	return static_cast<signed char>(Value()[0]);
}

const BsonOid *BsonIterator::Oid() const
{
	return reinterpret_cast<const BsonOid *>(Value());
}

int BsonIterator::Int() const
{
	switch (Type()) {
	case BSON_INT:
		return RawInt();
	case BSON_LONG:
		// Keeps the low 32 bits, unlike the double case, which clamps: 4294967301 becomes 5.
		return int(std::uint32_t(std::uint64_t(RawLong()) & 0xFFFFFFFF));
	case BSON_DOUBLE:
		return SaturatedInt(RawDouble());
	default:
		return 0;
	}
}

std::int64_t BsonIterator::Long() const
{
	switch (Type()) {
	case BSON_LONG:
		return RawLong();
	case BSON_INT:
		return RawInt();
	case BSON_DOUBLE:
		return SaturatedLong(RawDouble());
	default:
		return 0;
	}
}

double BsonIterator::Double() const
{
	switch (Type()) {
	case BSON_DOUBLE:
		return RawDouble();
	case BSON_INT:
		return RawInt();
	case BSON_LONG:
		return double(RawLong());
	default:
		return 0.0;
	}
}

int BsonIterator::Bool() const
{
	switch (Type()) {
	case BSON_EOO:
	case BSON_NULL:
		return 0;
	case BSON_DOUBLE: {
		const double value = RawDouble();
		return value != 0.0 && !std::isnan(value);
	}
	// Returns the stored byte as it is, so a nonzero result need not be 1.
	case BSON_BOOL:
		return RawBool();
	case BSON_INT:
		return RawInt() != 0;
	case BSON_LONG:
		return RawLong() != 0;
	default:
		// Types without a numeric value count as true, even an empty string.
		return 1;
	}
}

const char *BsonIterator::String() const
{
	return Value() + 4;
}

int BsonIterator::StringLength() const
{
	// Includes the terminating zero, so "hi" gives 3.
	return RawInt();
}

const char *BsonIterator::Code() const
{
	switch (Type()) {
	case BSON_STRING:
	case BSON_CODE:
		return Value() + 4;
	case BSON_CODEWSCOPE:
		return Value() + 8;
	default:
		return nullptr;
	}
}

void BsonIterator::CodeScope(BsonBuffer *scope) const
{
	// The scope follows the total, the code length and the code with its zero. Other types get the
	// shared empty document, so the caller can walk the result either way.
	if (Type() == BSON_CODEWSCOPE)
		scope->InitFinishedData(const_cast<char *>(Value() + 8 + ReadInt32(Value() + 4)));
	else
		scope->InitFinishedData(EmptyDocument());
	scope->err = 0;
}

std::int64_t BsonIterator::Date() const
{
	return RawLong();
}

std::int64_t BsonIterator::Time() const
{
	// Division drops the remainder toward zero: -1500 milliseconds gives -1.
	return Date() / 1000;
}

BsonTimestamp BsonIterator::Timestamp() const
{
	return {ReadInt32(Value()), ReadInt32(Value() + 4)};
}

int BsonIterator::BinaryType() const
{
	// Read as unsigned so that 0x80 compares equal to BSON_BIN_USER instead of becoming -128.
	return static_cast<unsigned char>(Value()[4]);
}

int BsonIterator::BinaryLength() const
{
	const int length = RawInt();
	return BinaryType() == BSON_BIN_BINARY_OLD ? length - 4 : length;
}

const char *BsonIterator::BinaryData() const
{
	// Skips the length and subtype, and for the old subtype the inner length as well: 4 + 1 + 4 =
	// 9.
	return Value() + (BinaryType() == BSON_BIN_BINARY_OLD ? 9 : 5);
}

const char *BsonIterator::RegexPattern() const
{
	return Value();
}

const char *BsonIterator::RegexOptions() const
{
	const char *pattern = Value();
	return pattern + std::strlen(pattern) + 1;
}

const char *BsonIterator::SubObject(BsonBuffer *view) const
{
	view->InitFinishedData(const_cast<char *>(Value()));
	// InitFinishedData leaves err untouched, so it is cleared here for a view that was never
	// initialised.
	view->err = 0;
	return view->data;
}

void BsonIterator::SubIterator(BsonIterator *sub) const
{
	// For object and array elements only; the type is not checked. The nested length becomes the
	// new end, and ValueSize has already confirmed that it is at least 5 and stays inside the
	// parent's data.
	const char *value = Value();
	sub->cursor = value + 4;
	sub->end = value + ReadInt32(value);
	sub->first = 1;
	sub->broken = 0;
}

int BsonIterator::ValueBytesAvailable() const
{
	if (!end)
		return INT_MAX;
	const std::int64_t available = end - Value();
	return available < 0 ? 0 : (available > INT_MAX ? INT_MAX : int(available));
}
