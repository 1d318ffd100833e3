/*
 * Makes 12-byte object ids, converts them to and from hexadecimal text, and supplies the text of
 * array indexes. An id is the time in seconds, a fuzz value and a counter, four bytes each. The
 * two setters replace where the fuzz and the counter come from, and that shared state is held in
 * atomics.
 */
#include "bson/Bson.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace
{
std::atomic<int> oidCounter{0};
std::atomic<int> oidFuzz{0};
std::atomic<int (*)()> fuzzSource{nullptr};
std::atomic<int (*)()> incrementSource{nullptr};

// The decimal texts of 0..999, four bytes each, zero-padded.
struct IndexKeys
{
	char text[1000][4];
	IndexKeys()
	{
		for (int i = 0; i < 1000; i++) {
			std::memset(text[i], 0, 4);
			std::snprintf(text[i], 4, "%d", i);
		}
	}
};

const IndexKeys indexKeys;

void PutBigEndian(std::uint8_t *bytes, std::uint32_t value)
{
	for (int i = 0; i < 4; i++)
		bytes[i] = std::uint8_t(value >> (24 - 8 * i));
}

// '0' and whatever is no hex digit fall through to 0, so bad text gives zero bits rather than an
// error.
int HexValue(char c)
{
	if (c >= '1' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return 0;
}

// Zero means not chosen yet. The first nonzero value is kept for later ids, after which a newly
// set source is no longer asked; a source that returns 0 is asked again next time.
int FuzzValue()
{
	int fuzz = oidFuzz.load();
	if (fuzz)
		return fuzz;
	if (int (*source)() = fuzzSource.load()) {
		fuzz = source();
	} else {
		std::srand(unsigned(std::time(nullptr)));
		fuzz = std::rand();
	}
	oidFuzz.store(fuzz);
	return fuzz;
}
} // namespace

// The table branch copies four bytes even for "7". Other indexes need up to 12: "-2147483648" is
// 11 characters and the terminator.
void BsonIndexKey(char *text, int index)
{
	if (index >= 0 && index < 1000)
		std::memcpy(text, indexKeys.text[index], 4);
	else
		std::snprintf(text, 12, "%d", index);
}

void GenerateOid(BsonOid *oid)
{
	const auto now = std::uint32_t(std::time(nullptr));
	int (*source)() = incrementSource.load();
	const int counter = source ? source() : oidCounter.fetch_add(1);
	const int fuzz = FuzzValue();
	// Most significant byte first, so ids compared byte by byte sort by time and OidTime can read
	// it back.
	PutBigEndian(oid->bytes, now);
	std::memcpy(oid->bytes + 4, &fuzz, 4);
	PutBigEndian(oid->bytes + 8, std::uint32_t(counter));
}

void SetOidFuzzSource(int (*source)())
{
	fuzzSource.store(source);
}

void SetOidIncrementSource(int (*source)())
{
	incrementSource.store(source);
}

void OidToString(const BsonOid *oid, char *text)
{
	static const char digits[] = "0123456789abcdef";
	for (int i = 0; i < 12; i++) {
		text[2 * i] = digits[oid->bytes[i] >> 4];
		text[2 * i + 1] = digits[oid->bytes[i] & 0xF];
	}
	text[24] = 0;
}

void OidFromString(BsonOid *oid, const char *text)
{
	for (int i = 0; i < 12; i++)
		oid->bytes[i] = std::uint8_t(HexValue(text[2 * i]) << 4 | HexValue(text[2 * i + 1]));
}

std::uint32_t OidTime(const BsonOid *oid)
{
	const std::uint8_t *b = oid->bytes;
	return std::uint32_t(b[0]) << 24 | std::uint32_t(b[1]) << 16 | std::uint32_t(b[2]) << 8 | b[3];
}
