/*
 * Checks the path from font art to font tables: ParseFontArt reads text into glyphs, PackFont
 * checks and packs them, and FontDataSource writes the result as C++ source. Refused input is
 * reported by a FontArtError, which the helpers turn into a string so that tables of bad cases can
 * be matched against part of the message. The last test leaves that path and reads the font built
 * into the program through Glyph.
 */
#include "graphics/FontArt.h"
#include "graphics/Font.h"

#include <gtest/gtest.h>
#include <sstream>

namespace
{
// A complete font of blank glyphs at their required widths, which packs cleanly.
std::vector<GlyphArt> BlankFont()
{
	// Glyphs are pushed in code order, so the index equals the code. The tests rely on this when
	// they write glyphs['A'].
	std::vector<GlyphArt> glyphs;
	for (int code = 0; code < fontGlyphCount; code++) {
		const int width = RequiredGlyphWidth(code);
		// One byte for each cell, row after row: the cell at (column, row) is levels[row * width +
		// column].
		glyphs.push_back({code, width, std::vector<uint8_t>(width * fontGlyphRows, 0), "test"});
	}
	return glyphs;
}

std::string Rows(const std::vector<std::string> &rows)
{
	std::string text;
	for (const std::string &row : rows)
		text += "|" + row + "|\n";
	return text;
}

// Gives the message of the refusal, or an empty string when the font packs.
std::string PackError(const std::vector<GlyphArt> &glyphs)
{
	try {
		PackFont(glyphs);
	} catch (const FontArtError &error) {
		return error.what();
	}
	return "";
}

std::string ParseError(const std::string &text)
{
	try {
		ParseFontArt(text, "art.txt");
	} catch (const FontArtError &error) {
		return error.what();
	}
	return "";
}

TEST(FontArtTest, ReadsGlyphBlocksAndBlankRanges)
{
	// The characters space, '.', '+' and '#' stand for levels 0 to 3. Codes may be decimal or
	// hexadecimal, a blank range includes both ends, and words after the code are ignored.
	const std::string good =
	    "# a comment\n"
	    "blank 0x10-0x12 three blanks\n"
	    "\n"
	    "glyph 65 A\n" +
	    Rows({" .+#  ", "######", "      ", "      ", "      ", "      ", "      ", "      ", "      ", "     #"}) +
	    "blank 0x7F\n";
	const auto glyphs = ParseFontArt(good, "art.txt");
	// Three from the range, then A, then 0x7F.
	ASSERT_EQ(glyphs.size(), 5u);
	EXPECT_EQ(glyphs[0].code, 0x10);
	EXPECT_EQ(glyphs[2].code, 0x12);
	EXPECT_EQ(glyphs[0].width, 5);
	const GlyphArt &a = glyphs[3];
	EXPECT_EQ(a.code, 'A');
	EXPECT_EQ(a.width, 6);
	// The origin names the line of the glyph heading, counting the comment and the empty line
	// before it.
	EXPECT_EQ(a.origin, "art.txt:4");
	ASSERT_EQ(a.levels.size(), 60u);
	EXPECT_EQ(std::vector<uint8_t>(a.levels.begin(), a.levels.begin() + 6), (std::vector<uint8_t>{0, 1, 2, 3, 0, 0}));
	// The last cell: row 9, column 5 of a glyph 6 wide is 9 * 6 + 5 = 59.
	EXPECT_EQ(a.levels[59], 3);
	EXPECT_EQ(glyphs[4].code, 0x7F);
	EXPECT_EQ(glyphs[4].width, 4);
}

TEST(FontArtTest, RefusesMalformedArtWithItsLine)
{
	const std::string tenRows = Rows(std::vector<std::string>(10, "   "));
	struct Case
	{
		std::string art;
		std::string message;
	};
	const Case cases[] = {
	    {"glyph 0x41\n" + Rows(std::vector<std::string>(9, "   ")), "art.txt:10: glyph 0x41 ends after 9"},
	    {"glyph 0x41\n|   |\n|    |\n" + Rows(std::vector<std::string>(8, "   ")),
	     "art.txt:3: glyph 0x41: this row is 4"},
	    {"glyph 0x41\n|  x|\n" + Rows(std::vector<std::string>(9, "   ")), "'x' is no coverage level"},
	    {"glyph 0x41\n   #\n" + Rows(std::vector<std::string>(9, "   ")), "between two bars"},
	    {"glyph 256\n" + tenRows, "\"256\" is not a character code"},
	    {"glyph 0xG1\n" + tenRows, "\"0xG1\" is not a character code"},
	    {"blank 0x30-0x20\n", "runs backwards"},
	    {"glyhp 0x41\n", "art.txt:1: expected \"glyph CODE\""},
	};
	for (const Case &c : cases) {
		const std::string error = ParseError(c.art);
		EXPECT_NE(error.find(c.message), std::string::npos) << "got \"" << error << "\" for\n" << c.art;
	}
}

TEST(FontArtTest, PacksLevelsFourToAByteAcrossRowEnds)
{
	auto glyphs = BlankFont();
	GlyphArt &a = glyphs['A'];
	// Row 0 of A is six cells; the seventh cell (row 1, column 0) shares the second byte.
	a.levels[0] = 1;
	a.levels[1] = 2;
	a.levels[2] = 3;
	a.levels[6] = 3;
	const PackedFont font = PackFont(glyphs);
	ASSERT_EQ(font.data.size(), size_t(fontDataSize));
	const int at = font.offsets['A'];
	// A glyph starts with its width, followed by its levels at two bits each, lowest bits first.
	// Cells 0 to 2 give 1 + 8 + 48 = 57; cell 6 is the third in the second byte, so its level is
	// shifted by 4.
	EXPECT_EQ(font.data[at], 6);
	EXPECT_EQ(font.data[at + 1], 1 | 2 << 2 | 3 << 4);
	EXPECT_EQ(font.data[at + 2], 3 << 4);
	// Glyphs follow each other without gaps: a glyph of width w takes 1 + ceil(w * 20 / 8) bytes.
	EXPECT_EQ(font.offsets[0], 0);
	// Glyph 0 is 5 wide: 5 * 20 = 100 bits, rounded up to 13 bytes. A is 6 wide: 120 bits are
	// exactly 15 bytes.
	EXPECT_EQ(font.offsets[1], 1 + 13);
	EXPECT_EQ(font.offsets['B'], at + 1 + 15);
}

TEST(FontArtTest, RefusesFontsTheLayoutCannotRelyOn)
{
	struct Case
	{
		const char *what;
		void (*spoil)(std::vector<GlyphArt> &);
		const char *message;
	};
	const Case cases[] = {
	    {"a wrong width",
	     [](std::vector<GlyphArt> &g) {
		     g['A'].width = 5;
		     // Cut to 5 * 10 cells to match the new width, so the width is the only thing wrong.
		     g['A'].levels.resize(50);
	     },
	     "glyph 0x41 is 5 wide; text layout needs 6"},
	    {"a missing glyph", [](std::vector<GlyphArt> &g) { g.erase(g.begin() + 0x90); }, "glyph 0x90 is not drawn"},
	    {"a glyph drawn twice", [](std::vector<GlyphArt> &g) { g.push_back(g['x']); }, "glyph 0x78 was already drawn"},
	    {"a letter without its spacing column", [](std::vector<GlyphArt> &g) { g['A'].levels[5] = 1; },
	     "glyph 0x41 must keep its rightmost column blank"},
	    {"a drawn control byte", [](std::vector<GlyphArt> &g) { g[0x0E].levels[0] = 3; },
	     "glyph 0x0E stands for a control byte"},
	};
	for (const Case &c : cases) {
		// A new font for each case, so that one fault does not hide the next.
		auto glyphs = BlankFont();
		c.spoil(glyphs);
		EXPECT_NE(PackError(glyphs).find(c.message), std::string::npos) << c.what << ": " << PackError(glyphs);
	}
	// Symbols may run to their right edge: the rule and the vote bubble join their neighbours.
	auto glyphs = BlankFont();
	// 0x7F is 4 wide, so cell 3 is the rightmost column of its first row, the place where a letter
	// is refused ink.
	glyphs[0x7F].levels[3] = 3;
	glyphs[0xBC].levels[4] = 3;
	EXPECT_EQ(PackError(glyphs), "");
}

TEST(FontArtTest, WritesTheTablesAsSource)
{
	auto glyphs = BlankFont();
	// Puts a level into the data, which would otherwise hold nothing but widths and zeros.
	glyphs['A'].levels[0] = 3;
	const PackedFont font = PackFont(glyphs);
	const std::string source = FontDataSource(font);
	EXPECT_NE(source.find("#include \"graphics/FontData.h\""), std::string::npos);

	// Reads the numbers of one array back.
	auto values = [&](const std::string &declaration) {
		std::vector<long> numbers;
		const size_t found = source.find(declaration + " = {");
		EXPECT_NE(found, std::string::npos) << declaration;
		// The declaration itself has no brace, so the first one found opens the list. The list
		// ends at the next closing brace, which means it must not be nested.
		const size_t open = source.find('{', found);
		std::istringstream list(source.substr(open + 1, source.find('}', open) - open - 1));
		// A comma after the last number leaves an item of white space; it is skipped because
		// std::stol throws on text without a number.
		for (std::string item; std::getline(list, item, ',');)
			if (item.find_first_not_of(" \n\t") != std::string::npos)
				numbers.push_back(std::stol(item));
		return numbers;
	};
	EXPECT_EQ(values("const int16_t fontGlyphOffsets[fontGlyphCount]"),
	          std::vector<long>(font.offsets.begin(), font.offsets.end()));
	EXPECT_EQ(values("const uint8_t fontGlyphData[fontDataSize]"),
	          std::vector<long>(font.data.begin(), font.data.end()));
}

// Tells whether the built font has a cell of any level above 0 for this character.
bool HasInk(unsigned char character)
{
	const Glyph glyph(character);
	for (int row = 0; row < fontGlyphRows; row++)
		for (int column = 0; column < glyph.Width(); column++)
			if (glyph.Level(column, row))
				return true;
	return false;
}

TEST(FontArtTest, TheBuiltFontDrawsEveryPrintableCharacter)
{
	for (int code = 0; code < fontGlyphCount; code++)
		EXPECT_EQ(Glyph(code).Width(), RequiredGlyphWidth(code)) << code;
	// The control bytes and the space must stay blank, though they still have a width.
	for (int code = 0; code <= ' '; code++)
		EXPECT_FALSE(HasInk(code)) << code;
	for (int code = '!'; code <= '~'; code++)
		EXPECT_TRUE(HasInk(code)) << char(code);
	// The symbols of the icons, the vote bubble and the marks texts use.
	for (int code : {0x7F, 0x80, 0x8D, 0x8E, 0x95, 0x96, 0x9D, 0x9E, 0x9F, 0xA0, 0xA1, 0xA6,
	                 0xAA, 0xAB, 0xAF, 0xB8, 0xBC, 0xCD, 0xCE, 0xE5, 0xE6, 0xE7, 0xE8})
		EXPECT_TRUE(HasInk(code)) << code;
}
} // namespace
