#include "graphics/Canvas.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
using namespace std::string_literals;

// Widths the layout is built on: capitals mostly 6, small letters mostly 5, the space and
// every control byte 5, all with their spacing column included.
TEST(FontMeasureTest, GlyphsHaveTheWidthsOfTheLayout)
{
	EXPECT_EQ(Canvas::GlyphWidth('A'), 6);
	EXPECT_EQ(Canvas::GlyphWidth('x'), 5);
	EXPECT_EQ(Canvas::GlyphWidth(' '), 5);
	EXPECT_EQ(Canvas::GlyphWidth('\n'), 5);
	EXPECT_EQ(Canvas::GlyphWidth('M'), 8);
	EXPECT_EQ(Canvas::GlyphWidth('|'), 2);
	EXPECT_EQ(Canvas::GlyphWidth(141), 6);
	EXPECT_EQ(Canvas::GlyphWidth(224), 11);
	EXPECT_EQ(Canvas::GlyphWidth(255), 6);
}

TEST(FontMeasureTest, OneLineWidthSkipsColourEscapesButCountsInvertAndRestore)
{
	struct Case
	{
		std::string text;
		int width;
	};
	const Case cases[] = {
	    {"", -1},
	    {"A", 5},
	    {"AB", 11},
	    {"\x08rA", 5},
	    {"\x08"
	     "AB",
	     5}, // the letter after 0x08 is consumed whatever it is
	    {"\x0f\x0a\x14\x1e"
	     "A",
	     5}, // colour bytes are not read as text, even a line break
	    {"\x01"
	     "A",
	     10},
	    {"\x0e"
	     "A",
	     10},
	    {"a\nb", 14}, // one-line measures take the line break for a glyph
	    {"A\x08", 5}, // an escape cut short ends the text
	    {"A\x0f\x01\x02", 5},
	    {"A\x0f\x01\x00\x02"
	     "B"s,
	     5}, // a zero colour byte ends it too
	    {"A\0B"s, 5},
	    {"\x08r", -1},
	};
	for (const Case &c : cases)
		EXPECT_EQ(Canvas::MeasureTextWidth(c.text), c.width) << testing::PrintToString(c.text);
}

TEST(FontMeasureTest, PrefixWidthCountsOnlyMeasuredCharacters)
{
	EXPECT_EQ(Canvas::MeasureTextPrefixWidth("AB", 1), 5);
	EXPECT_EQ(Canvas::MeasureTextPrefixWidth("AB", 2), 11);
	EXPECT_EQ(Canvas::MeasureTextPrefixWidth("AB", 9), 11);
	EXPECT_EQ(Canvas::MeasureTextPrefixWidth("\x08rA\x0f\x01\x02\x03"
	                                         "B",
	                                         2),
	          11);
	EXPECT_EQ(Canvas::MeasureTextPrefixWidth("\x01"
	                                         "AB",
	                                         2),
	          10);
	EXPECT_EQ(Canvas::MeasureTextPrefixWidth("AB", 0), -1);
	EXPECT_EQ(Canvas::MeasureTextPrefixWidth("", 3), -1);
}

TEST(FontMeasureTest, CharIndexAtXCountsCharactersWhoseMiddleIsLeftOfX)
{
	// A is 6 wide, so its middle is at 3; B follows at 6 with its middle at 9.
	struct Case
	{
		std::string text;
		int x, index;
	};
	const Case cases[] = {
	    {"AB", 0, 0},
	    {"AB", 3, 0},
	    {"AB", 4, 1},
	    {"AB", 9, 1},
	    {"AB", 10, 2},
	    {"AB", 500, 2},
	    {"AB", -5, 0},
	    {"\x08rAB", 4, 1},
	    {"", 10, 0},
	    {"\x01"
	     "A",
	     3, 1},
	};
	for (const Case &c : cases)
		EXPECT_EQ(Canvas::CharIndexAtX(c.text, c.x), c.index) << testing::PrintToString(c.text) << " at " << c.x;
}

TEST(FontMeasureTest, CharPositionWalksLinesByByteIndex)
{
	struct Case
	{
		std::string text;
		int index;
		int x, y, line;
	};
	const Case cases[] = {
	    {"ab\ncd", 0, 0, 0, 1},
	    {"ab\ncd", 2, 10, 0, 1},
	    {"ab\ncd", 3, 0, 12, 2},
	    {"ab\ncd", 4, 5, 12, 2},
	    {"ab\ncd", 99, 10, 12, 2},
	    {"\x08r"
	     "ab",
	     3, 5, 0, 1}, // the escape takes two bytes of the index
	    {"a\x0f\x10\x20\x30"
	     "b",
	     6, 10, 0, 1},
	    {"a\x0f\x10\x20\x30"
	     "b\nc",
	     2, 5, 12, 2}, // inside an escape: the walk runs to the end
	    {"\x0e"
	     "a",
	     1, 5, 0, 1},
	};
	for (const Case &c : cases) {
		int x = -1, y = -1;
		const int line = Canvas::CharPosition(c.text, c.index, x, y);
		EXPECT_EQ(x, c.x) << testing::PrintToString(c.text) << " index " << c.index;
		EXPECT_EQ(y, c.y) << testing::PrintToString(c.text) << " index " << c.index;
		EXPECT_EQ(line, c.line) << testing::PrintToString(c.text) << " index " << c.index;
	}
}

TEST(FontMeasureTest, CharIndexAtPointFindsTheByteUnderAPoint)
{
	struct Case
	{
		std::string text;
		int x, y, index;
	};
	const Case cases[] = {
	    {"ab\ncd", 0, 0, 0},
	    {"ab\ncd", 3, 5, 1},
	    {"ab\ncd", 100, 0, 3}, // right of the first line: just after its line break
	    {"ab\ncd", 6, 14, 4},
	    {"ab\ncd", 0, 14, 3},
	    {"ab\ncd", 100, 100, 5},
	    {"\x08r"
	     "ab",
	     6, 0, 3},
	    {"\x0f\x01\x02\x03"
	     "ab",
	     0, 0, 4},
	    {"ab\x08", 100, 0, 2}, // stops where the cut escape ends the text
	};
	for (const Case &c : cases)
		EXPECT_EQ(Canvas::CharIndexAtPoint(c.text, c.x, c.y), c.index)
		    << testing::PrintToString(c.text) << " at " << c.x << ", " << c.y;
}

TEST(FontMeasureTest, TextSizeIsTheWidestLineAndTwelvePixelsALine)
{
	struct Case
	{
		std::string text;
		int width, height;
	};
	const Case cases[] = {
	    {"", 0, 10}, {"a\nbc", 10, 22}, {"AB", 12, 10}, {"\n\n", 0, 34}, {"\x08rab\nA", 10, 22},
	};
	for (const Case &c : cases) {
		int width = -1, height = -1;
		Canvas::MeasureTextSize(c.text, width, height);
		EXPECT_EQ(width, c.width) << testing::PrintToString(c.text);
		EXPECT_EQ(height, c.height) << testing::PrintToString(c.text);
	}
}

// 'a' and the space are 5 wide, so "aaaa " fills 25 of 30 pixels.
TEST(FontMeasureTest, WrappingMovesAWordOnlyWhenLittleOfTheLineIsLeft)
{
	struct Case
	{
		std::string text;
		int width, height;
	};
	const Case cases[] = {
	    {"", 30, 12},
	    {"aaaa", 30, 12},
	    {"aaaa aaaa", 30, 24},  // 5 pixels left, below a third of the width: the word moves
	    {"aaa aaaa", 30, 24},   // 10 pixels left: not below 30 / 3, so the word is broken
	    {"aaaaaaaaaa", 30, 24}, // a long word breaks where it reaches the edge
	    {"aaaaaaaaaaaa", 30, 36},
	    {"a\nb", 30, 24},
	    {"\x08raaaa \x08raaaa", 30, 24}, // escapes add no width
	};
	for (const Case &c : cases)
		EXPECT_EQ(Canvas::WrappedTextHeight(c.text, c.width), c.height) << testing::PrintToString(c.text);
}

TEST(FontMeasureTest, WrappedWalkGivesTheLastLinesWidthAndOffset)
{
	struct Case
	{
		std::string text;
		int limit, width;
		int lastLineWidth, y;
	};
	const Case cases[] = {
	    {"aaaa aaaa", 100, 30, 19, 12},
	    {"aaaa aaaa", 3, 30, 14, 0},
	    {"aaaaaa", 100, 30, -1, 12}, // reaching the width starts the next line at 0
	    {"\x08r"
	     "a",
	     10, 100, 13, 0}, // this walk gives the escape's bytes their glyph widths
	    {"", 10, 30, -1, 0},
	};
	for (const Case &c : cases) {
		int lastLineWidth = -99, y = -99;
		Canvas::MeasureWrappedText(c.text, c.limit, c.width, lastLineWidth, y);
		EXPECT_EQ(lastLineWidth, c.lastLineWidth) << testing::PrintToString(c.text) << " limit " << c.limit;
		EXPECT_EQ(y, c.y) << testing::PrintToString(c.text) << " limit " << c.limit;
	}
}
} // namespace
