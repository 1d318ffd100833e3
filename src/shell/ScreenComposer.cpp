#include "shell/ScreenComposer.h"

#include "common/Geometry.h"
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
		row[x] = (uint32_t(PixelRed(pixel)) >> format.redLoss) << format.redShift |
		         (uint32_t(PixelGreen(pixel)) >> format.greenLoss) << format.greenShift |
		         (uint32_t(PixelBlue(pixel)) >> format.blueLoss) << format.blueShift;
	}
}

// Writes one screen row, widening every pixel to two when the picture is doubled.
void WriteRow(const uint32_t *row, uint32_t *screen, int factor)
{
	if (factor == 1) {
		std::memcpy(screen, row, WINDOWW * sizeof(uint32_t));
		return;
	}
	for (int x = 0; x < WINDOWW; x++) {
		screen[2 * x] = row[x];
		screen[2 * x + 1] = row[x];
	}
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

void ComposeScreen(const uint32_t *picture, uint32_t *screen, int pitchPixels, int factor, int depth,
                   const ScreenFormat &format)
{
	Row scratch;
	for (int y = 0; y < WINDOWH; y++) {
		const uint32_t *row = picture + y * WINDOWW;
		if (depth != 0) {
			AnaglyphRow(row, scratch.data(), depth);
			row = scratch.data();
		}
		if (!format.native) {
			if (row != scratch.data())
				std::memcpy(scratch.data(), row, sizeof(scratch));
			ConvertRow(scratch.data(), format);
			row = scratch.data();
		}
		uint32_t *first = screen + size_t(y) * factor * pitchPixels;
		WriteRow(row, first, factor);
		for (int copy = 1; copy < factor; copy++)
			std::memcpy(first + size_t(copy) * pitchPixels, first, size_t(WINDOWW) * factor * sizeof(uint32_t));
	}
}

void SetScreenPixel(uint32_t *picture, uint32_t colour, int x, int y)
{
	if (unsigned(x) < unsigned(WINDOWW) && unsigned(y) < unsigned(WINDOWH))
		picture[x + y * WINDOWW] = colour;
}

void DrawArrow(uint32_t *picture, int x, int y)
{
	for (int row = 0; row < int(arrow.size()); row++)
		for (int column = 0; arrow[row][column]; column++) {
			const char cell = arrow[row][column];
			if (cell != '.')
				SetScreenPixel(picture, cell == 'o' ? arrowOutline : arrowFill, x + column, y + row);
		}
}
