#pragma once

#include "graphics/FontData.h"

#include <string_view>

// One glyph of the built-in font, read straight from the packed tables.
class Glyph
{
public:
	explicit Glyph(unsigned char character)
	    : cells(fontGlyphData + fontGlyphOffsets[character] + 1), width(fontGlyphData[fontGlyphOffsets[character]])
	{}

	int Width() const { return width; }

	// Coverage 0..3 of the cell in column x, row y; cells are packed four to a byte across
	// row ends.
	int Level(int x, int y) const
	{
		const int cell = y * width + x;
		return (cells[cell >> 2] >> ((cell & 3) * 2)) & 3;
	}

private:
	const uint8_t *cells;
	int width;
};

// The bytes of a text that are not glyphs.
namespace TextEscape
{
// Inverts the current colour, and toggles inversion for later preset colours.
constexpr char Invert = 0x01;
// Followed by a letter naming a preset colour.
constexpr char Preset = 0x08;
// Restores the colour saved by the last Colour escape.
constexpr char Restore = 0x0E;
// Followed by red, green and blue bytes, each 1..255 since a zero byte ends the text.
constexpr char Colour = 0x0F;
constexpr char NewLine = '\n';
} // namespace TextEscape

// Steps through a text as every text operation sees it: colour escapes, line breaks and
// glyphs. A zero byte, the end of the text, or an escape cut short by either ends it.
class TextWalk
{
public:
	enum class Kind
	{
		End,
		Glyph,
		NewLine,
		Invert,
		Preset,
		Restore,
		Colour,
	};

	struct Token
	{
		Kind kind;
		// Where the token begins and how many bytes it takes.
		int index;
		int length;
		// The glyph's character, or the first byte after the escape byte.
		unsigned char character;
	};

	explicit TextWalk(std::string_view text) : text(text) {}

	Token Next()
	{
		const int index = position;
		const unsigned char first = Byte(index);
		Token token{KindOf(first), index, 1, first};
		if (token.kind == Kind::Preset)
			token.length = 2;
		else if (token.kind == Kind::Colour)
			token.length = 4;
		for (int i = 1; i < token.length; i++)
			if (Byte(index + i) == 0)
				return {Kind::End, index, 0, 0};
		if (token.length > 1)
			token.character = Byte(index + 1);
		position += token.kind == Kind::End ? 0 : token.length;
		return token;
	}

	// The bytes of a Colour escape.
	unsigned char Byte(int index) const { return size_t(index) < text.size() ? text[index] : 0; }

	int Position() const { return position; }

private:
	static Kind KindOf(unsigned char byte)
	{
		switch (byte) {
		case 0:
			return Kind::End;
		case TextEscape::NewLine:
			return Kind::NewLine;
		case TextEscape::Invert:
			return Kind::Invert;
		case TextEscape::Preset:
			return Kind::Preset;
		case TextEscape::Restore:
			return Kind::Restore;
		case TextEscape::Colour:
			return Kind::Colour;
		default:
			return Kind::Glyph;
		}
	}

	std::string_view text;
	int position = 0;
};
