/*
 * Builds the screen's pixels row by row. ComposeScreen shares out the rows; each passes through
 * the anaglyph and format steps it needs, is compared with what the screen already holds and is
 * written only if it differs. The flags this leaves become the spans returned. Composing only
 * reads the picture, so the arrow has to be drawn into it beforehand.
 */
#include "shell/ScreenComposer.h"

#include "common/Geometry.h"
#include "common/WorkerPool.h"
#include "graphics/Pixel.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace
{
using Row = std::array<uint32_t, WINDOWW>;

// The red eye takes almost all of a sample's red and a little of the rest; the cyan
// eye the same for blue, while green only takes the little share. 0.69 rather than 0.7
// keeps a full-white sample at 252 instead of overflowing.
constexpr float otherChannelsShare = 0.3f;
constexpr float ownChannelShare = 0.69f;

// Must not work in place, as it reads on both sides of x. With depth 3, pixel 1 has no left sample
// (-2) and takes its right one from 4.
void AnaglyphRow(const uint32_t *picture, uint32_t *out, int depth)
{
	for (int x = 0; x < WINDOWW; x++) {
		const int leftX = x - depth, rightX = x + depth;
		const uint32_t *left = leftX >= 0 && leftX < WINDOWW ? picture + leftX : nullptr;
		const uint32_t *right = rightX >= 0 && rightX < WINDOWW ? picture + rightX : nullptr;
		out[x] = AnaglyphPixel(left, right);
	}
}

void ConvertRow(uint32_t *row, const ScreenFormat &format)
{
	for (int x = 0; x < WINDOWW; x++) {
		const uint32_t pixel = row[x];
		// Loss drops a channel's low bits, shift puts it in place: with no loss and red and blue
		// shifts swapped, 0x335577 becomes 0x775533.
		row[x] = (uint32_t(PixelRed(pixel)) >> format.redLoss) << format.redShift |
		         (uint32_t(PixelGreen(pixel)) >> format.greenLoss) << format.greenShift |
		         (uint32_t(PixelBlue(pixel)) >> format.blueLoss) << format.blueShift;
	}
}

// Writes one screen row, widening every pixel to two when the picture is doubled;
// whether the screen held anything else before.
bool WriteRow(const uint32_t *row, uint32_t *screen, int factor)
{
	// Any factor other than 1 is written as doubled, so only 1 and 2 are valid.
	if (factor == 1) {
		if (std::memcmp(screen, row, WINDOWW * sizeof(uint32_t)) == 0)
			return false;
		std::memcpy(screen, row, WINDOWW * sizeof(uint32_t));
		return true;
	}
	bool changed = false;
	for (int x = 0; x < WINDOWW; x++) {
		// Both halves are compared before the stores below overwrite them.
		changed |= screen[2 * x] != row[x] || screen[2 * x + 1] != row[x];
		screen[2 * x] = row[x];
		screen[2 * x + 1] = row[x];
	}
	return changed;
}

// Composes picture row y into its factor screen rows; whether any of them changed.
bool ComposeRow(const uint32_t *picture, uint32_t *screen, int pitchPixels, int factor, int depth,
                const ScreenFormat &format, int y)
{
	Row scratch;
	const uint32_t *row = picture + y * WINDOWW;
	if (depth != 0) {
		AnaglyphRow(row, scratch.data(), depth);
		row = scratch.data();
	}
	if (!format.native) {
		// Conversion works in place, so a row still in the picture is copied first; an anaglyph
		// row is in scratch already.
		if (row != scratch.data())
			std::memcpy(scratch.data(), row, sizeof(scratch));
		ConvertRow(scratch.data(), format);
		row = scratch.data();
	}
	uint32_t *first = screen + size_t(y) * factor * pitchPixels;
	bool changed = WriteRow(row, first, factor);
	const size_t bytes = size_t(WINDOWW) * factor * sizeof(uint32_t);
	// Each copy is compared for itself, so a stale second row is mended even when the first one
	// matched. Padding beyond the picture's width is never touched.
	for (int copy = 1; copy < factor; copy++) {
		uint32_t *next = first + size_t(copy) * pitchPixels;
		if (std::memcmp(next, first, bytes) != 0) {
			std::memcpy(next, first, bytes);
			changed = true;
		}
	}
	return changed;
}

// Joins neighbouring flagged rows: flags on 2, 3 and 5 give {2, 4} and {5, 6}.
std::vector<RowSpan> SpansOf(const std::vector<char> &changed)
{
	std::vector<RowSpan> spans;
	for (int y = 0; y < WINDOWH; y++) {
		if (!changed[size_t(y)])
			continue;
		if (!spans.empty() && spans.back().end == y)
			spans.back().end = y + 1;
		else
			spans.push_back({y, y + 1});
	}
	return spans;
}

// Which cells of the arrow are drawn: 'o' white outline, 'x' black fill.
constexpr std::array<const char *, 19> arrow = {
    "o..........", "oo.........", "oxo........", "oxxo.......", "oxxxo......", "oxxxxo.....", "oxxxxxo....",
    "oxxxxxxo...", "oxxxxxxxo..", "oxxxxxxxxo.", "oxxxxxooooo", "oxxoxxo....", "oxo.oxxo...", "oo..oxxo...",
    "o....oxxo..", ".....oxxo..", "......oxxo.", "......oxxo.", ".......oo..",
};
constexpr uint32_t arrowOutline = 0xFFFFFFFF;
constexpr uint32_t arrowFill = 0xFF000000;
} // namespace

uint32_t AnaglyphPixel(const uint32_t *left, const uint32_t *right)
{
	uint32_t red = 0, green = 0, blue = 0;
	if (left) {
		// Without the cap, white would give 510 * 0.3 + 255 * 0.69 = 328 and spill out of the red
		// byte.
		const float others = float(std::min(PixelGreen(*left) + PixelBlue(*left), 255));
		red = uint32_t(others * otherChannelsShare + float(PixelRed(*left)) * ownChannelShare);
	}
	if (right) {
		green = uint32_t(float(PixelGreen(*right)) * otherChannelsShare);
		const float others = float(std::min(PixelGreen(*right) + PixelRed(*right), 255));
		blue = uint32_t(others * otherChannelsShare + float(PixelBlue(*right)) * ownChannelShare);
	}
	return red << 16 | green << 8 | blue;
}

std::vector<RowSpan> ComposeScreen(const uint32_t *picture, uint32_t *screen, int pitchPixels, int factor, int depth,
                                   const ScreenFormat &format, WorkerPool *workers)
{
	// Chars rather than bools: vector<bool> packs its flags into shared words, which workers could
	// not set independently.
	std::vector<char> changed(WINDOWH, 0);
	ForEachRowBand(workers, 0, WINDOWH, SharedPartRows, [&](int first, int end) {
		for (int y = first; y < end; y++)
			changed[size_t(y)] = ComposeRow(picture, screen, pitchPixels, factor, depth, format, y);
	});
	return SpansOf(changed);
}

void SetScreenPixel(uint32_t *picture, uint32_t colour, int x, int y)
{
	// A negative coordinate turns into a huge unsigned one, so one comparison checks both ends.
	if (unsigned(x) < unsigned(WINDOWW) && unsigned(y) < unsigned(WINDOWH))
		picture[x + y * WINDOWW] = colour;
}

void DrawArrow(uint32_t *picture, int x, int y)
{
	// Each row's terminating zero ends the inner loop; '.' cells leave the picture showing
	// through.
	for (int row = 0; row < int(arrow.size()); row++)
		for (int column = 0; arrow[row][column]; column++) {
			const char cell = arrow[row][column];
			if (cell != '.')
				SetScreenPixel(picture, cell == 'o' ? arrowOutline : arrowFill, x + column, y + row);
		}
}
