#pragma once

#include "graphics/FontData.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The font is drawn as text art so that a glyph can be edited in any editor: a block
// begins with "glyph CODE what it shows" and has ten rows, each written between two bars,
// one character a cell: ' ' none, '.' a third, '+' two thirds, '#' full coverage. A line
// "blank FIRST-LAST what they are" (or "blank CODE ...") declares empty glyphs. Codes are
// decimal or 0x hexadecimal; lines starting with '#' are comments. The build packs the art
// into the tables of FontData.h and refuses art that the text layout cannot rely on.

// Why art was refused, with the file and line where that can be said.
class FontArtError : public std::runtime_error
{
public:
	using std::runtime_error::runtime_error;
};

struct GlyphArt
{
	int code = 0;
	int width = 0;
	// width × fontGlyphRows coverage levels 0..3, row by row.
	std::vector<uint8_t> levels;
	// Where the block was written, for messages.
	std::string origin;
};

struct PackedFont
{
	std::array<int16_t, fontGlyphCount> offsets{};
	std::vector<uint8_t> data;
};

// The width every glyph must have: widgets lay text out by these numbers, so they are
// fixed whatever a glyph looks like.
int RequiredGlyphWidth(int code);

// Reads the blocks of one art file; the source name goes into messages.
std::vector<GlyphArt> ParseFontArt(std::string_view text, const std::string &source);

// Checks that every character is drawn exactly once at its required width, that the text
// glyphs keep a blank spacing column on the right and the control glyphs stay blank, and
// packs the glyphs; the data must come to exactly fontDataSize bytes.
PackedFont PackFont(const std::vector<GlyphArt> &glyphs);

// The C++ source that defines the tables of FontData.h.
std::string FontDataSource(const PackedFont &font);
