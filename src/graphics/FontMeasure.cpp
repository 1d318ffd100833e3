#include "graphics/Font.h"
#include "graphics/Raster.h"

#include <algorithm>
#include <limits>

// Measuring sees a text a little differently from drawing: the invert and restore bytes,
// which draw nothing, are measured as glyphs of their own width (5), and the one-line
// measures take a line break for such a glyph too. Widgets lay text out by these numbers.

namespace
{
using Kind = TextWalk::Kind;

bool IsColourEscape(Kind kind)
{
	return kind == Kind::Preset || kind == Kind::Colour;
}

// The width a token adds on a line; line breaks are the caller's to handle.
int MeasuredWidth(const TextWalk::Token &token)
{
	return IsColourEscape(token.kind) ? 0 : Glyph(token.character).Width();
}

// The breaks after which a wrapped line may end; the break belongs to the word before it.
bool EndsWord(const TextWalk::Token &token)
{
	if (token.kind == Kind::NewLine)
		return true;
	if (token.kind != Kind::Glyph)
		return false;
	switch (token.character) {
	case ' ':
	case '.':
	case ',':
	case '!':
	case '?':
		return true;
	default:
		return false;
	}
}

// The byte just past the word that starts at start: past its break, or where the text ends.
int WordEnd(std::string_view text, int start)
{
	TextWalk walk(text.substr(start));
	for (auto token = walk.Next(); token.kind != Kind::End; token = walk.Next())
		if (EndsWord(token))
			break;
	return start + walk.Position();
}

// How many characters from start on fit into the space, by the rule of CharIndexAtX; the
// count stops at enough, which is all a caller needs to know.
int FittingCount(std::string_view text, int start, int space, int enough)
{
	int width = 0;
	int counted = 0;
	TextWalk walk(text.substr(start));
	for (auto token = walk.Next(); token.kind != Kind::End && counted < enough; token = walk.Next()) {
		if (IsColourEscape(token.kind))
			continue;
		const int glyphWidth = MeasuredWidth(token);
		if (width + glyphWidth / 2 >= space)
			break;
		width += glyphWidth;
		counted++;
	}
	return counted;
}

// Wrapping moves a word that does not fit to the next line, but only when little of the
// line is left: a long word is broken where it reaches the edge instead.
bool WordStartsNewLine(std::string_view text, int start, int end, int lineX, int width)
{
	const int spaceLeft = width - lineX;
	const int length = end - start;
	return length > 0 && spaceLeft < width / 3 && FittingCount(text, start, spaceLeft, length) < length;
}
} // namespace

int Raster::MeasureTextWidth(std::string_view text)
{
	int width = 0;
	TextWalk walk(text);
	for (auto token = walk.Next(); token.kind != Kind::End; token = walk.Next())
		width += MeasuredWidth(token);
	return width - 1;
}

int Raster::MeasureTextPrefixWidth(std::string_view text, int n)
{
	int width = 0;
	int counted = 0;
	TextWalk walk(text);
	for (auto token = walk.Next(); token.kind != Kind::End && counted < n; token = walk.Next()) {
		if (IsColourEscape(token.kind))
			continue;
		width += MeasuredWidth(token);
		counted++;
	}
	return width - 1;
}

int Raster::CharIndexAtX(std::string_view text, int x)
{
	return FittingCount(text, 0, x, std::numeric_limits<int>::max());
}

int Raster::CharPosition(std::string_view text, int index, int &x, int &y)
{
	int lineX = 0;
	int lineBreaks = 0;
	TextWalk walk(text);
	// An index inside an escape is stepped over, and the walk then runs to the end.
	while (walk.Position() != index) {
		const auto token = walk.Next();
		if (token.kind == Kind::End)
			break;
		if (token.kind == Kind::NewLine) {
			lineX = 0;
			lineBreaks++;
		} else {
			lineX += MeasuredWidth(token);
		}
	}
	x = lineX;
	y = fontLineHeight * lineBreaks;
	return 1 + lineBreaks;
}

int Raster::CharIndexAtPoint(std::string_view text, int x, int y)
{
	int lineX = 0;
	int lineTop = 0;
	TextWalk walk(text);
	for (;;) {
		const auto token = walk.Next();
		if (token.kind == Kind::End)
			return token.index;
		if (token.kind == Kind::NewLine) {
			lineX = 0;
			lineTop += fontLineHeight;
			continue;
		}
		if (IsColourEscape(token.kind))
			continue;
		const int glyphWidth = MeasuredWidth(token);
		const bool reached = lineX + glyphWidth / 2 >= x && lineTop + fontGlyphRows >= y;
		if (reached || y < lineTop)
			return token.index;
		lineX += glyphWidth;
	}
}

void Raster::MeasureTextSize(std::string_view text, int &width, int &height)
{
	int widest = 0;
	int lineX = 0;
	int lineBreaks = 0;
	TextWalk walk(text);
	for (auto token = walk.Next(); token.kind != Kind::End; token = walk.Next()) {
		if (token.kind == Kind::NewLine) {
			lineX = 0;
			lineBreaks++;
		} else {
			lineX += MeasuredWidth(token);
			widest = std::max(widest, lineX);
		}
	}
	width = widest;
	height = fontGlyphRows + fontLineHeight * lineBreaks;
}

int Raster::WrappedTextHeight(std::string_view text, int width)
{
	int lines = 1;
	int lineX = 0;
	for (int start = 0, end; (end = WordEnd(text, start)) > start; start = end) {
		if (WordStartsNewLine(text, start, end, lineX, width)) {
			lineX = 0;
			lines++;
		}
		TextWalk walk(text.substr(start, end - start));
		for (auto token = walk.Next(); token.kind != Kind::End; token = walk.Next()) {
			if (token.kind == Kind::NewLine) {
				lineX = 0;
				lines++;
			} else if (!IsColourEscape(token.kind)) {
				const int glyphWidth = MeasuredWidth(token);
				lineX += glyphWidth;
				if (lineX >= width) {
					lineX = glyphWidth;
					lines++;
				}
			}
		}
	}
	return fontLineHeight * lines;
}

void Raster::MeasureWrappedText(std::string_view text, int limit, int width, int &lastLineWidth, int &y)
{
	int lineX = 0;
	int lineY = 0;
	int walked = 0;
	for (int start = 0, end; walked < limit && (end = WordEnd(text, start)) > start; start = end) {
		if (WordStartsNewLine(text, start, end, lineX, width)) {
			lineX = 0;
			lineY += fontLineHeight;
		}
		// Here every byte of the word counts at its glyph's width, escapes included.
		for (int i = start; i < end && walked < limit; i++, walked++) {
			lineX += Glyph(text[i]).Width();
			if (lineX >= width) {
				lineX = 0;
				lineY += fontLineHeight;
			}
		}
	}
	lastLineWidth = lineX - 1;
	y = lineY;
}
