#pragma once

#include <cstdint>

// The packed built-in font. The build makes the definitions from the editable art under
// assets/font, so the tables are never edited by hand.
//
// fontGlyphData holds the 256 glyphs back to back in character order, without gaps: a width
// byte w, then the coverage levels of 10 rows of w cells, row by row from the top and left
// to right, two bits a cell, four cells a byte starting at the low bits. Rows are not
// padded, so a row may begin in the middle of a byte. fontGlyphOffsets[c] is where the
// glyph of character c begins.
constexpr int fontGlyphRows = 10;
// Lines of text are this far apart; a line's glyphs fill its top fontGlyphRows.
constexpr int fontLineHeight = 12;
constexpr int fontGlyphCount = 256;
constexpr int fontDataSize = 4653;

extern const int16_t fontGlyphOffsets[fontGlyphCount];
extern const uint8_t fontGlyphData[fontDataSize];
