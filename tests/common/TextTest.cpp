/*
 * Runs the shared text helpers over small tables of inputs and expected results, with most rows
 * chosen at the edge of a rule. Bytes builds the inputs that hold control bytes or bytes above
 * 0x7F, and the other tests use plain literals.
 */
#include "common/Text.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace
{
// Takes ints because a braced list of char would reject constants such as 0xFF as narrowing where
// char is signed.
std::string Bytes(std::initializer_list<int> values)
{
	std::string text;
	for (int value : values)
		text += char(value);
	return text;
}

TEST(CleanTextTest, FollowsEachFlag)
{
	struct Case
	{
		std::string input;
		// The flags stand in the order in which CleanText takes them.
		bool nonPrintable, escapes, lineBreaks, digits;
		std::string expected;
	};
	const Case cases[] = {
	    // How sign texts from saves are cleaned.
	    {Bytes({0x41, 0x08, 0x77, 0x42}), true, true, true, false, "AB"},
	    // Without dropping escapes, the escape's letter is carried, never judged.
	    {Bytes({0x41, 0x08, 0x77, 0x42}), true, false, true, false, Bytes({0x41, 0x08, 0x77, 0x42})},
	    {Bytes({'a', 0x0F, 1, 2, 3, 'b', 0x0E, 'c'}), false, true, false, false, "abc"},
	    {Bytes({'a', 0x0F, 1, 0x7F, 0x80, 'b'}), true, false, false, false, Bytes({'a', 0x0F, 1, 0x7F, 0x80, 'b'})},
	    // Escapes cut short at the end of the text.
	    {Bytes({'a', 0x0F, 1}), false, true, false, false, "a"},
	    {Bytes({'a', 0x08}), false, true, false, false, "a"},
	    {Bytes({'x', 0x09, 0x7F, 0x80, 0xC3, 0xBC, 0xFF, 'y', 0x0A}), true, false, false, false, "xy\n"},
	    {Bytes({'x', 0x0A, 'y', 0x0D}), true, false, true, false, "x y "},
	    {"a1 b2", false, false, false, true, "12"},
	    {"a\n1", false, false, false, true, "\n1"},
	    {"", true, true, true, true, ""},
	};
	for (const Case &c : cases)
		EXPECT_EQ(CleanText(c.input, c.nonPrintable, c.escapes, c.lineBreaks, c.digits), c.expected) << c.input;
}

TEST(UrlEncodeTest, KeepsOnlyLettersAndDigits)
{
	EXPECT_EQ(UrlEncode("a b/\xC3\xBC"), "a%20b%2F%C3%BC");
	EXPECT_EQ(UrlEncode("AZaz09-_.~"), "AZaz09%2D%5F%2E%7E");
	EXPECT_EQ(UrlEncode(""), "");

	// The array holds text already, so both calls must append after its terminator, not overwrite.
	char buffer[32] = "q=";
	AppendUrlEncoded(buffer, "x y");
	EXPECT_STREQ(buffer, "q=x%20y");
	AppendCString(buffer, "&z");
	EXPECT_STREQ(buffer, "q=x%20y&z");
}

TEST(LowerCaseTest, ChangesOnlyAsciiCapitals)
{
	// The characters @, [, ` and { sit just outside the two letter ranges, so a bound wrong by one
	// would change them.
	EXPECT_EQ(LowerCase("WATR Sand-2 @[`{"), "watr sand-2 @[`{");
	// The bytes of "Ä" and of a colour escape are not letters.
	EXPECT_EQ(LowerCase("\303\204\017A\300Z"), "\303\204\017a\300z");
}

TEST(DuplicateCStringTest, CopiesWithItsTerminator)
{
	const char original[] = "stamp";
	const MallocString copy = DuplicateCString(original);
	ASSERT_TRUE(copy);
	EXPECT_NE(copy.get(), original);
	// The size is 6, five letters and the terminator, so a missing terminator fails here.
	EXPECT_EQ(std::memcmp(copy.get(), original, sizeof original), 0);
	EXPECT_FALSE(DuplicateCString(nullptr));
}

TEST(ParseIntegerTest, ReadsLikeAStringStream)
{
	// A number too large for int gives 0, not the nearest int. The lowest int is written as a
	// subtraction because 2147483648 does not fit an int literal.
	const std::pair<const char *, int> cases[] = {
	    {"  42abc", 42}, {"abc", 0},     {"12345678901", 0},         {"-7", -7},
	    {"+5", 5},       {"", 0},        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
	    {"- 3", 0},      {"\t\n9 8", 9},
	};
	for (auto [text, expected] : cases)
		EXPECT_EQ(ParseInteger(text), expected) << text;
}
} // namespace
