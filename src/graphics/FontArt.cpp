/*
 * Turns the font's text art into packed tables and those into C++ source. ArtParser takes lines
 * from a LineReader and collects glyph blocks, checking only their form. PackFont then puts the
 * glyphs in code order, whatever order they were drawn in, checks each against the layout's rules
 * and packs it, and FontDataSource prints the result. Art that is refused ends the work with a
 * FontArtError, so no partial font is returned.
 */
#include "graphics/FontArt.h"

#include <cstdio>

namespace
{
// Rows of sixteen characters. The text glyphs are narrow (most capitals 6, most small
// letters 5, spacing included); the symbols of the icons are 8 to 12 wide.
constexpr std::array<uint8_t, fontGlyphCount> requiredWidths = {
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 0x00 control bytes
    5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  5,  // 0x10
    5,  3,  5,  6,  6,  7,  6,  3,  4,  4,  6,  6,  4,  5,  3,  6,  // 0x20 space ! " # $ % & ' ( ) * + , - . /
    6,  5,  6,  6,  6,  6,  6,  6,  6,  6,  3,  4,  6,  6,  6,  6,  // 0x30 digits : ; < = > ?
    8,  6,  6,  6,  6,  6,  6,  6,  6,  4,  6,  7,  6,  8,  7,  7,  // 0x40 @ A-O
    6,  7,  6,  6,  6,  7,  6,  8,  7,  6,  7,  4,  5,  4,  4,  6,  // 0x50 P-Z [ \ ] ^ _
    3,  5,  5,  5,  5,  5,  4,  5,  5,  4,  4,  5,  4,  6,  5,  5,  // 0x60 ` a-o
    5,  5,  4,  5,  4,  5,  5,  6,  5,  5,  5,  4,  2,  4,  6,  4,  // 0x70 p-z { | } ~ rule
    8,  12, 12, 10, 12, 10, 10, 10, 10, 10, 10, 10, 12, 6,  10, 10, // 0x80
    10, 10, 8,  11, 11, 12, 12, 9,  9,  9,  9,  9,  9,  9,  9,  9,  // 0x90
    9,  9,  10, 11, 11, 8,  10, 10, 10, 10, 9,  4,  3,  3,  5,  5,  // 0xA0
    5,  5,  5,  5,  5,  5,  5,  5,  5,  4,  3,  3,  5,  6,  6,  10, // 0xB0
    10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 9,  // 0xC0
    10, 10, 10, 10, 10, 10, 10, 10, 5,  8,  9,  10, 10, 10, 10, 10, // 0xD0
    11, 10, 10, 10, 12, 10, 10, 10, 6,  6,  6,  6,  6,  6,  6,  6,  // 0xE0
    6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  // 0xF0
};

// The characters that appear in running text, which must keep their spacing column.
constexpr int firstTextGlyph = 0x21;
// 0x7F, the rule, lies outside the range, so its last column may be filled.
constexpr int lastTextGlyph = 0x7E;
// Glyphs 0 to 32 are drawn for control bytes and the space: they show nothing.
constexpr int lastBlankGlyph = 0x20;

std::string Hex(int code)
{
	char text[8];
	std::snprintf(text, sizeof text, "0x%02X", code);
	return text;
}

// The level is the two-bit value that AppendPacked stores; -1 lets ReadGlyph report the character
// with its line.
int LevelOf(char cell)
{
	switch (cell) {
	case ' ':
		return 0;
	case '.':
		return 1;
	case '+':
		return 2;
	case '#':
		return 3;
	default:
		return -1;
	}
}

// Removing \r as well lets art with Windows line ends read the same. The result still points into
// the caller's text.
std::string_view Trimmed(std::string_view text)
{
	const auto first = text.find_first_not_of(" \t\r");
	if (first == std::string_view::npos)
		return {};
	const auto last = text.find_last_not_of(" \t\r");
	return text.substr(first, last - first + 1);
}

// Hands out the lines of a file with their numbers.
class LineReader
{
public:
	explicit LineReader(std::string_view text) : text(text) {}

	bool Next(std::string_view &line)
	{
		// A newline at the very end of the text gives no extra empty line, because position then
		// equals the size.
		if (position >= text.size())
			return false;
		auto end = text.find('\n', position);
		if (end == std::string_view::npos)
			end = text.size();
		line = text.substr(position, end - position);
		position = end + 1;
		// Blank and comment lines count too, so that the number in a message matches what an
		// editor shows.
		number++;
		return true;
	}

	int Number() const { return number; }

private:
	std::string_view text;
	size_t position = 0;
	int number = 0;
};

// A character code, decimal or 0x hexadecimal; -1 when the word is not one.
int ParseCode(std::string_view word)
{
	int base = 10;
	// A bare "0x" fails the length test, stays decimal and is refused at its x.
	if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
		base = 16;
		word.remove_prefix(2);
	}
	// Three digits at most keep the sum small, 0xFFF = 4095 at the largest, so it can't overflow
	// before the range check at the end.
	if (word.empty() || word.size() > 3)
		return -1;
	int code = 0;
	for (char c : word) {
		int digit;
		if (c >= '0' && c <= '9')
			digit = c - '0';
		else if (base == 16 && c >= 'a' && c <= 'f')
			digit = c - 'a' + 10;
		else if (base == 16 && c >= 'A' && c <= 'F')
			digit = c - 'A' + 10;
		else
			return -1;
		// For 0x2A the code is 2 after the first digit, then 2 * 16 + 10 = 42.
		code = code * base + digit;
	}
	return code < fontGlyphCount ? code : -1;
}

// Splits "keyword argument description..." and gives the first two words.
void HeaderWords(std::string_view line, std::string_view &keyword, std::string_view &argument)
{
	line = Trimmed(line);
	const auto space = line.find_first_of(" \t");
	// Without a space the count is npos, so the whole line becomes the keyword and the argument
	// stays empty.
	keyword = line.substr(0, space);
	argument = {};
	if (space == std::string_view::npos)
		return;
	const std::string_view rest = Trimmed(line.substr(space));
	argument = rest.substr(0, rest.find_first_of(" \t"));
}

// One pass over one art file. It keeps a view of the text and a reference to the source name, so
// both must outlive it. Parse moves the collected glyphs out, so a parser serves for one call.
class ArtParser
{
public:
	ArtParser(std::string_view text, const std::string &source) : lines(text), source(source) {}

	std::vector<GlyphArt> Parse()
	{
		std::string_view line;
		while (lines.Next(line)) {
			const std::string_view content = Trimmed(line);
			// Comments and empty lines are skipped only between blocks. Inside a block ReadGlyph
			// takes the next ten lines as rows, and a comment there is refused for lacking its
			// bars.
			if (content.empty() || content[0] == '#')
				continue;
			std::string_view keyword, argument;
			HeaderWords(content, keyword, argument);
			if (keyword == "glyph")
				ReadGlyph(argument);
			else if (keyword == "blank")
				ReadBlanks(argument);
			else
				Fail("expected \"glyph CODE\" or \"blank FIRST-LAST\", found \"" + std::string(content) + "\"");
		}
		return std::move(glyphs);
	}

private:
	[[noreturn]] void Fail(const std::string &message) const { throw FontArtError(Origin() + ": " + message); }

	std::string Origin() const { return source + ":" + std::to_string(lines.Number()); }

	int Code(std::string_view word) const
	{
		const int code = ParseCode(word);
		if (code < 0)
			Fail("\"" + std::string(word) + "\" is not a character code from 0 to 255");
		return code;
	}

	void ReadBlanks(std::string_view range)
	{
		// "0x00-0x20" splits into 0 and 32 and gives 33 glyphs; a word without a dash is both
		// first and last.
		const auto dash = range.find('-');
		const int first = Code(range.substr(0, dash));
		const int last = dash == std::string_view::npos ? first : Code(range.substr(dash + 1));
		if (last < first)
			Fail("the range " + std::string(range) + " runs backwards");
		for (int code = first; code <= last; code++) {
			const int width = RequiredGlyphWidth(code);
			// Blank glyphs take the required width from the table, so they can't fail the width
			// check later. Overlapping ranges pass here and are refused in PackFont.
			glyphs.push_back({code, width, std::vector<uint8_t>(width * fontGlyphRows, 0), Origin()});
		}
	}

	void ReadGlyph(std::string_view codeWord)
	{
		GlyphArt glyph;
		glyph.code = Code(codeWord);
		// Taken before any row is read, so later messages point at the block's header, while
		// errors in a row name that row's own line.
		glyph.origin = Origin();
		for (int row = 0; row < fontGlyphRows; row++) {
			std::string_view line;
			if (!lines.Next(line))
				Fail("glyph " + Hex(glyph.code) + " ends after " + std::to_string(row) + " of its 10 rows");
			// Trimming stops at the bars, so spaces outside them are ignored and spaces between
			// them stay as empty cells.
			const std::string_view cells = RowCells(Trimmed(line), glyph.code);
			// The first row sets the width for the other nine. Whether it is the right width for
			// the code is left to CheckGlyph.
			if (row == 0)
				glyph.width = int(cells.size());
			else if (int(cells.size()) != glyph.width)
				Fail("glyph " + Hex(glyph.code) + ": this row is " + std::to_string(cells.size()) +
				     " cells wide, its first row " + std::to_string(glyph.width));
			for (char cell : cells) {
				const int level = LevelOf(cell);
				if (level < 0)
					Fail("glyph " + Hex(glyph.code) + ": '" + cell + "' is no coverage level (use ' ', '.', '+', '#')");
				glyph.levels.push_back(uint8_t(level));
			}
		}
		glyphs.push_back(std::move(glyph));
	}

	// The cells between the two bars of a row.
	std::string_view RowCells(std::string_view row, int code) const
	{
		if (row.size() < 2 || row.front() != '|' || row.back() != '|')
			Fail("glyph " + Hex(code) + ": a row must be written between two bars, as |# #|");
		return row.substr(1, row.size() - 2);
	}

	LineReader lines;
	const std::string &source;
	std::vector<GlyphArt> glyphs;
};

bool ColumnEmpty(const GlyphArt &glyph, int column)
{
	for (int row = 0; row < fontGlyphRows; row++)
		if (glyph.levels[row * glyph.width + column] != 0)
			return false;
	return true;
}

bool AllEmpty(const GlyphArt &glyph)
{
	for (uint8_t level : glyph.levels)
		if (level != 0)
			return false;
	return true;
}

// The width comes first because ColumnEmpty needs at least one column: a glyph drawn as "||" has
// width 0 and is refused here, as the narrowest required width is 2.
void CheckGlyph(const GlyphArt &glyph)
{
	const int required = RequiredGlyphWidth(glyph.code);
	const std::string name = glyph.origin + ": glyph " + Hex(glyph.code);
	if (glyph.width != required)
		throw FontArtError(name + " is " + std::to_string(glyph.width) + " wide; text layout needs " +
		                   std::to_string(required));
	if (glyph.code >= firstTextGlyph && glyph.code <= lastTextGlyph && !ColumnEmpty(glyph, glyph.width - 1))
		throw FontArtError(name + " must keep its rightmost column blank: it spaces the letters");
	if (glyph.code <= lastBlankGlyph && !AllEmpty(glyph))
		throw FontArtError(name + " stands for a control byte or the space and must be blank");
}

// Cells run on across row ends, and only the glyph's last byte may be partly filled. A glyph 5
// wide has 50 cells, so (50 + 3) / 4 = 13 bytes follow its width byte. The cells "#.+ " pack into
// 3 + (1 << 2) + (2 << 4) = 39.
void AppendPacked(const GlyphArt &glyph, std::vector<uint8_t> &data)
{
	data.push_back(uint8_t(glyph.width));
	const size_t start = data.size();
	data.resize(start + (glyph.levels.size() + 3) / 4, 0);
	for (size_t cell = 0; cell < glyph.levels.size(); cell++)
		data[start + cell / 4] |= uint8_t(glyph.levels[cell] << (2 * (cell % 4)));
}

void AppendArray(std::string &out, const char *declaration, const auto &values)
{
	out += declaration;
	out += " = {";
	for (size_t i = 0; i < values.size(); i++) {
		out += i % 16 == 0 ? "\n\t" : " ";
		out += std::to_string(values[i]) + ",";
	}
	out += "\n};\n";
}
} // namespace

int RequiredGlyphWidth(int code)
{
	return requiredWidths.at(code);
}

std::vector<GlyphArt> ParseFontArt(std::string_view text, const std::string &source)
{
	return ArtParser(text, source).Parse();
}

PackedFont PackFont(const std::vector<GlyphArt> &glyphs)
{
	// Points into the caller's vector; null marks a code not yet drawn. A second drawing is
	// refused even if it is identical or blank, and the message names both places.
	std::array<const GlyphArt *, fontGlyphCount> byCode{};
	for (const GlyphArt &glyph : glyphs) {
		if (byCode.at(glyph.code))
			throw FontArtError(glyph.origin + ": glyph " + Hex(glyph.code) + " was already drawn at " +
			                   byCode[glyph.code]->origin);
		byCode[glyph.code] = &glyph;
	}
	PackedFont font;
	for (int code = 0; code < fontGlyphCount; code++) {
		if (!byCode[code])
			throw FontArtError("glyph " + Hex(code) + " is not drawn anywhere");
		CheckGlyph(*byCode[code]);
		// Taken before the glyph is appended, so it leads to the width byte. It fits 16 bits: 256
		// glyphs of the greatest width, 12, would take 31 bytes each, 7936 in all.
		font.offsets[code] = int16_t(font.data.size());
		AppendPacked(*byCode[code], font.data);
	}
	// Every width has been checked by now, so the total depends on requiredWidths alone. This
	// catches a change to that table or to fontDataSize without the other.
	if (font.data.size() != size_t(fontDataSize))
		throw FontArtError("the glyphs pack into " + std::to_string(font.data.size()) + " bytes; the font holds " +
		                   std::to_string(fontDataSize));
	return font;
}

std::string FontDataSource(const PackedFont &font)
{
	// The generated include matters: its extern declarations give the const arrays external
	// linkage, which they would otherwise lack in C++.
	std::string out = "// Made by the build from the art under assets/font: edit the art, not this file.\n"
	                  "#include \"graphics/FontData.h\"\n\n";
	AppendArray(out, "const int16_t fontGlyphOffsets[fontGlyphCount]", font.offsets);
	out += "\n";
	AppendArray(out, "const uint8_t fontGlyphData[fontDataSize]", font.data);
	return out;
}
