#include "graphics/Font.h"
#include "graphics/Raster.h"

#include <utility>

namespace
{
struct TextColour
{
	int red, green, blue;

	TextColour Inverted() const { return {255 - red, 255 - green, 255 - blue}; }
};

// The colours a 0x08 escape can name; any other letter keeps the current colour.
bool PresetColour(unsigned char letter, TextColour &colour)
{
	switch (letter) {
	case 'b':
		colour = {0, 0, 255};
		return true;
	case 'g':
		colour = {192, 192, 192};
		return true;
	case 'l':
		colour = {255, 75, 75};
		return true;
	case 'o':
		colour = {255, 216, 32};
		return true;
	case 'r':
		colour = {255, 0, 0};
		return true;
	case 't':
		colour = {32, 170, 255};
		return true;
	case 'w':
		colour = {255, 255, 255};
		return true;
	default:
		return false;
	}
}

// The colour state of a text being drawn.
class TextPen
{
public:
	explicit TextPen(TextColour start) : current(start), saved(start) {}

	const TextColour &Colour() const { return current; }

	void Apply(const TextWalk::Token &token, const TextWalk &walk)
	{
		switch (token.kind) {
		case TextWalk::Kind::Invert:
			current = current.Inverted();
			inverted = !inverted;
			break;
		case TextWalk::Kind::Preset:
			// Under inversion a preset comes out inverted too, and a letter that names
			// nothing flips the current colour back.
			PresetColour(token.character, current);
			if (inverted)
				current = current.Inverted();
			break;
		case TextWalk::Kind::Colour:
			saved = current;
			current = {walk.Byte(token.index + 1), walk.Byte(token.index + 2), walk.Byte(token.index + 3)};
			break;
		case TextWalk::Kind::Restore:
			current = saved;
			break;
		default:
			break;
		}
	}

private:
	TextColour current;
	TextColour saved;
	bool inverted = false;
};

bool IsEmpty(std::string_view text)
{
	return text.empty() || text[0] == 0;
}
} // namespace

int Raster::DrawTextRun(int x, int y, std::string_view text, int red, int green, int blue, int alpha)
{
	TextWalk walk(text);
	TextPen pen({red, green, blue});
	int penX = x;
	int lineY = y;
	for (auto token = walk.Next(); token.kind != TextWalk::Kind::End; token = walk.Next()) {
		if (token.kind == TextWalk::Kind::Glyph) {
			const TextColour &colour = pen.Colour();
			penX = DrawGlyph(penX, lineY, token.character, colour.red, colour.green, colour.blue, alpha);
		} else if (token.kind == TextWalk::Kind::NewLine) {
			penX = x;
			lineY += fontLineHeight;
		} else {
			pen.Apply(token, walk);
		}
	}
	return x;
}

int Raster::DrawText(int x, int y, std::string_view text, int red, int green, int blue, int alpha)
{
	if (IsEmpty(text))
		return 0;
	return DrawTextRun(x, y, text, red, green, blue, alpha);
}

void Raster::DrawOutlinedText(int x, int y, std::string_view text, int red, int green, int blue, int alpha)
{
	if (IsEmpty(text))
		return;
	// A faint dark shadow on the four diagonals keeps the text readable on any background;
	// the escapes colour their part of the shadow as well.
	constexpr int shadowAlpha = 120;
	for (auto [dx, dy] : {std::pair{-1, -1}, {1, 1}, {-1, 1}, {1, -1}})
		DrawTextRun(x + dx, y + dy, text, 0, 0, 0, shadowAlpha);
	DrawTextRun(x, y, text, red, green, blue, alpha);
}
