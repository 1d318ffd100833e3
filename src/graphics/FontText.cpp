#include "graphics/Font.h"
#include "graphics/Raster.h"

#include <cstdint>
#include <utility>

namespace
{
struct TextColour
{
	int red, green, blue;

	TextColour Inverted() const { return {255 - red, 255 - green, 255 - blue}; }
};

struct PresetEntry
{
	unsigned char letter;
	TextColour colour;
};

// The colours a 0x08 escape can name.
constexpr PresetEntry presetColours[] = {
    {'b', {0, 0, 255}}, {'g', {192, 192, 192}}, {'l', {255, 75, 75}},   {'o', {255, 216, 32}},
    {'r', {255, 0, 0}}, {'t', {32, 170, 255}},  {'w', {255, 255, 255}},
};

// Any other letter keeps the current colour.
void PresetColour(unsigned char letter, TextColour &colour)
{
	for (const PresetEntry &preset : presetColours)
		if (preset.letter == letter)
			colour = preset.colour;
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

// Whether a glyph of that width drawn with its top-left corner at (x, y) has a cell in
// the clip rectangle.
bool GlyphMeetsClip(const Raster::ClipRect &clip, std::int64_t x, std::int64_t y, int width)
{
	return x < std::int64_t(clip.X) + clip.Width && x + width > clip.X && y < std::int64_t(clip.Y) + clip.Height &&
	       y + fontGlyphRows > clip.Y;
}

bool IsEmpty(std::string_view text)
{
	return text.empty() || text[0] == 0;
}
} // namespace

// The pen moves in 64 bits and only glyphs whose box meets the clip rectangle are drawn:
// a text may start far off the surface, or run on far past it, and still reach into it.
int Raster::DrawTextRun(int x, int y, std::string_view text, int red, int green, int blue, int alpha)
{
	TextWalk walk(text);
	TextPen pen({red, green, blue});
	std::int64_t penX = x;
	std::int64_t lineY = y;
	for (auto token = walk.Next(); token.kind != TextWalk::Kind::End; token = walk.Next()) {
		if (token.kind == TextWalk::Kind::Glyph) {
			const TextColour &colour = pen.Colour();
			const int width = GlyphWidth(token.character);
			if (GlyphMeetsClip(clip, penX, lineY, width))
				DrawGlyph(int(penX), int(lineY), token.character, colour.red, colour.green, colour.blue, alpha);
			penX += width;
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
