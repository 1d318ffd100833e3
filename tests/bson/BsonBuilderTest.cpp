/*
 * Appends elements to BsonBuffer and compares the finished bytes, return codes and error bits with
 * values worked out by hand. Document owns a buffer for the length of a test, and HookGuard swaps
 * the installed error hook for as long, so that no test leaves its hook to the next. The recording
 * hook writes to lastHookMessage, which the guard clears on entry. Some cases read the bytes back
 * through BsonIterator, and the last runs the fatal path in a child process.
 */
#include "bson/Bson.h"

#include <cstring>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

// A document under construction, destroyed at the end of the test.
struct Document
{
	BsonBuffer b;
	Document() { b.Init(); }
	~Document() { b.Destroy(); }
	Bytes Finished()
	{
		EXPECT_EQ(b.Finish(), 0);
		return Bytes(b.data, b.data + b.Size());
	}
};

// An empty string stands for a hook that has not run since the guard was made.
std::string lastHookMessage;
void RecordingHook(const char *message)
{
	lastHookMessage = message;
}

// SetBsonErrorHook hands back the hook it replaces; the destructor reinstalls that one even when
// an ASSERT leaves the test early.
struct HookGuard
{
	BsonErrorHook previous;
	explicit HookGuard(BsonErrorHook hook) : previous(SetBsonErrorHook(hook)) { lastHookMessage.clear(); }
	~HookGuard() { SetBsonErrorHook(previous); }
};
} // namespace

TEST(BsonBuilder, LaysOutElementsAsTheFormatDefines)
{
	{
		Document d;
		EXPECT_EQ(d.Finished(), (Bytes{5, 0, 0, 0, 0}));
	}
	{
		Document d;
		// 4 length bytes, 1 type byte, 2 key bytes, 4 value bytes and the terminator make 12, or
		// 0x0C.
		d.b.AppendInt("a", 1);
		EXPECT_EQ(d.Finished(), (Bytes{0x0C, 0, 0, 0, 0x10, 'a', 0, 1, 0, 0, 0, 0}));
	}
	{
		Document d;
		// The 7 is stored as 1, and the empty string has length 1 because its zero byte counts.
		// The sum is 4 + 4 + 8 + 11 + 1 = 28, or 0x1C.
		d.b.AppendBool("b", 7);
		d.b.AppendString("s", "");
		d.b.AppendLong("l", -2);
		EXPECT_EQ(d.Finished(), (Bytes{0x1C, 0, 0,  0,   8, 'b',  0,    1,    2,    's',  0,    1,    0,    0,
		                               0,    0, 18, 'l', 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0}));
	}
}

TEST(BsonBuilder, SubDocumentLengthsCountTheirOwnFieldAndTerminator)
{
	Document d;
	d.b.StartObject("o");
	d.b.AppendInt("i", 3);
	d.b.FinishObject();
	d.b.StartArray("r");
	d.b.FinishArray();
	// Each sub-document adds a type byte and two key bytes of its own: 4 + (3 + 12) + (3 + 5) + 1
	// = 28, or 0x1C.
	const Bytes bytes = d.Finished();
	// The object holds 4 + (1 + 2 + 4) + 1 = 12 bytes, the empty array 5.
	EXPECT_EQ(bytes,
	          (Bytes{0x1C, 0, 0, 0, 3, 'o', 0, 12, 0, 0, 0, 0x10, 'i', 0, 3, 0, 0, 0, 0, 4, 'r', 0, 5, 0, 0, 0, 0, 0}));
}

TEST(BsonBuilder, BinaryKeepsTheOldSubtypesSecondLength)
{
	const char payload[] = {'x', 'y', 'z'};
	Document old;
	// For subtype 2 the outer length is 7: a second four-byte length, then the 3 payload bytes.
	// Subtype 0x80 below has the plain 3.
	old.b.AppendBinary("k", 2, payload, 3);
	EXPECT_EQ(old.Finished(), (Bytes{0x14, 0, 0, 0, 5, 'k', 0, 7, 0, 0, 0, 2, 3, 0, 0, 0, 'x', 'y', 'z', 0}));
	Document user;
	user.b.AppendBinary("k", 0x80, payload, 3);
	EXPECT_EQ(user.Finished(), (Bytes{0x10, 0, 0, 0, 5, 'k', 0, 3, 0, 0, 0, 0x80, 'x', 'y', 'z', 0}));
}

TEST(BsonBuilder, KeyChecksRecordDollarsAndDotsButRefuseBadUtf8)
{
	HookGuard guard(RecordingHook);
	Document d;
	// These two findings only set bits in err, which add up over calls; the append itself
	// succeeds.
	EXPECT_EQ(d.b.AppendInt("$x", 1), 0);
	EXPECT_EQ(d.b.err, BSON_FIELD_INIT_DOLLAR);
	EXPECT_EQ(d.b.AppendInt("a.b", 1), 0);
	EXPECT_EQ(d.b.err, BSON_FIELD_INIT_DOLLAR | BSON_FIELD_HAS_DOT);
	EXPECT_TRUE(lastHookMessage.empty());

	// Kept as an offset, because an append that grows the buffer may move data.
	const std::ptrdiff_t before = d.b.cursor - d.b.data;
	EXPECT_EQ(d.b.AppendInt("bad\xC0", 1), -1);
	EXPECT_TRUE(d.b.err & BSON_NOT_UTF8);
	EXPECT_EQ(lastHookMessage, "BSON error.");
	EXPECT_EQ(d.b.cursor - d.b.data, before) << "nothing written";
	EXPECT_EQ(d.b.Finish(), -1);
}

TEST(BsonBuilder, TextsFollowTheUtf8Rules)
{
	const struct
	{
		const char *text;
		bool valid;
	} cases[] = {
	    {"plain", true},
	    {"\xC3\xA9", true},         // é
	    {"\xED\xA0\x80", true},     // an encoded surrogate passes
	    {"\xF4\x8F\xBF\xBF", true}, // U+10FFFF
	    {"\xF5\x80\x80\x80", false},
	    {"\x80", false},
	    {"\xC0\x80", false},         // overlong lead
	    {"\xE0\x80\x80", false},     // overlong three-byte form
	    {"\xF0\x80\x80\x80", false}, // overlong four-byte form
	    {"\xF4\x90\x80\x80", false}, // above U+10FFFF
	    {"\xE2\x82", false},         // cut short
	    {"\xF8\x88\x80\x80\x80", false},
	};
	HookGuard guard(RecordingHook);
	for (const auto &c : cases) {
		// A fresh buffer for each text, since bits in err stay set and would spoil the next case.
		Document d;
		EXPECT_EQ(d.b.AppendString("t", c.text) == 0, c.valid) << c.text;
		EXPECT_EQ(bool(d.b.err & BSON_NOT_UTF8), !c.valid) << c.text;
		EXPECT_TRUE(lastHookMessage.empty()) << "texts do not call the hook";
	}
}

TEST(BsonBuilder, NothingIsAppendedAfterFinish)
{
	Document d;
	d.b.AppendInt("a", 1);
	const Bytes finished = d.Finished();
	// The refused append sets a bit in err, yet a second Finish still returns 0 and leaves the
	// bytes alone, unlike Finish after a bad key.
	EXPECT_EQ(d.b.AppendInt("b", 2), -1);
	EXPECT_TRUE(d.b.err & BSON_ALREADY_FINISHED);
	EXPECT_EQ(d.b.Finish(), 0);
	EXPECT_EQ(Bytes(d.b.data, d.b.data + d.b.Size()), finished);
}

TEST(BsonBuilder, GrowsPastItsFirstAllocationAndReadsBack)
{
	Document d;
	// The finished document takes 4395 bytes: 500 times 6 for type, key end and value, 1390 key
	// digits, and 5 for length and terminator.
	for (int i = 0; i < 500; i++) {
		char key[12];
		BsonIndexKey(key, i);
		ASSERT_EQ(d.b.AppendInt(key, i * 7), 0);
	}
	d.b.Finish();
	EXPECT_GT(d.b.dataSize, 128);
	BsonIterator it;
	it.InitFromBuffer(d.b.data);
	int n = 0;
	for (int type = it.Next(); type; type = it.Next(), n++) {
		EXPECT_EQ(type, BSON_INT);
		EXPECT_EQ(std::stoi(it.Key()), n);
		EXPECT_EQ(it.Int(), n * 7);
	}
	EXPECT_EQ(n, 500);
	// Next returns 0 at the terminator and on damage alike, so broken has to tell them apart.
	EXPECT_FALSE(it.broken);
}

TEST(BsonBuilder, StartingWithoutAllocationStillWorks)
{
	BsonBuffer b;
	b.InitWithSize(0);
	EXPECT_EQ(b.data, nullptr);
	b.AppendInt("a", 1);
	b.Finish();
	EXPECT_EQ(b.Size(), 12);
	b.Destroy();
}

TEST(BsonBuilder, CopiesAppendElementsWithNewKeys)
{
	Document source;
	source.b.AppendString("name", "dust");
	source.b.Finish();
	BsonIterator it;
	it.Init(&source.b);
	ASSERT_EQ(it.Next(), BSON_STRING);

	Document renamed;
	// Copies just the element the iterator stands on; a null key keeps the source's own, here
	// "name".
	renamed.b.AppendElement("n", &it);
	renamed.b.AppendElement(nullptr, &it);
	BsonIterator back;
	back.InitFromBuffer(renamed.b.data);
	renamed.b.Finish();
	back.InitFromBuffer(renamed.b.data);
	ASSERT_EQ(back.Next(), BSON_STRING);
	EXPECT_STREQ(back.Key(), "n");
	EXPECT_STREQ(back.String(), "dust");
	ASSERT_EQ(back.Next(), BSON_STRING);
	EXPECT_STREQ(back.Key(), "name");

	BsonBuffer copy{};
	ASSERT_EQ(BsonBuffer::Copy(&copy, &renamed.b), 0);
	EXPECT_EQ(std::memcmp(copy.data, renamed.b.data, std::size_t(renamed.b.Size())), 0);
	copy.Destroy();
}

TEST(BsonBuilder, IndexKeysAndObjectIds)
{
	// Room for 24 hex digits and the zero byte.
	char text[25];
	BsonIndexKey(text, 999);
	EXPECT_STREQ(text, "999");
	BsonIndexKey(text, 1000);
	EXPECT_STREQ(text, "1000");

	BsonOid oid;
	for (int i = 0; i < 12; i++)
		oid.bytes[i] = std::uint8_t(i);
	OidToString(&oid, text);
	EXPECT_STREQ(text, "000102030405060708090a0b");
	BsonOid back;
	OidFromString(&back, "000102030405060708090A0B");
	EXPECT_EQ(std::memcmp(back.bytes, oid.bytes, 12), 0);
	EXPECT_EQ(OidTime(&oid), 0x00010203u);

	BsonOid first, second;
	GenerateOid(&first);
	GenerateOid(&second);
	// The last four bytes are a big-endian counter. The first four hold the time and are not
	// compared, as the clock may move between the two calls.
	const auto counter = [](const BsonOid &o) {
		return o.bytes[8] << 24 | o.bytes[9] << 16 | o.bytes[10] << 8 | o.bytes[11];
	};
	EXPECT_EQ(counter(second), counter(first) + 1);
	EXPECT_EQ(std::memcmp(first.bytes + 4, second.bytes + 4, 4), 0) << "the per-process value is kept";
}

TEST(BsonBuilderDeathTest, FatalErrorsEndTheProcessWithoutAHook)
{
	HookGuard guard(nullptr);
	// The parentheses are escaped because the last argument is a regular expression, matched
	// against what the child process writes to stderr.
	EXPECT_EXIT(BsonFatal("malloc() failed"), ::testing::ExitedWithCode(251), "error: malloc\\(\\) failed");
}
