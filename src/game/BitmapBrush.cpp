/*
 * Turns files into square brush masks and fills any requested area of a mask at the brush's
 * current size. LoadBrushFiles reads each file and FromFileData checks, thresholds and pads it
 * before the constructor copies the shape. FillArea then copies rows straight from that shape, or
 * hands over to Resample when the size differs.
 */
#include "game/BitmapBrush.h"

#include "client/Client.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace
{
// A file byte at or above this marks a set pixel.
constexpr unsigned char setFromFile = 128;

// Linear interpolation between two samples of a row or column.
float Between(float low, float high, int lowIndex, int highIndex, float position)
{
	// At the last sample both indexes are clamped to the same value, and the division below would
	// be by zero.
	if (lowIndex == highIndex)
		return low;
	return low + (high - low) / float(highIndex - lowIndex) * (position - float(lowIndex));
}
} // namespace

// The shape must hold side * side bytes, since later reads index it by the side alone. A side of 5
// gives radius 2: two pixels on either side of the centre.
BitmapBrush::BitmapBrush(std::vector<unsigned char> shape, int side)
    : Brush(ui::Point((side - 1) / 2, (side - 1) / 2)), sourceSize(side, side),
      source(std::make_unique<unsigned char[]>(shape.size()))
{
	std::copy(shape.begin(), shape.end(), source.get());
}

void BitmapBrush::FillArea(const MaskArea &area, unsigned char *out) const
{
	// The output is packed at area.width bytes a row, while the source steps by its full side.
	if (size == sourceSize) {
		for (int row = 0; row < area.height; row++)
			std::copy_n(source.get() + std::size_t(area.top + row) * sourceSize.X + area.left, area.width,
			            out + std::size_t(row) * area.width);
		return;
	}
	Resample(area, out);
}

// Bilinear, in single precision; the result is thresholded back to set or clear.
void BitmapBrush::Resample(const MaskArea &area, unsigned char *out) const
{
	// Source samples per output pixel. Shrinking 5 to 3 gives 1.667, so x = 1 reads at 1.667,
	// between samples 1 and 2; if those are 0 and 255, the value is about 170 and the pixel is
	// set.
	const float fx = float(sourceSize.X) / float(size.X), fy = float(sourceSize.Y) / float(size.Y);
	auto sample = [&](int x, int y) { return float(source[std::size_t(y) * sourceSize.X + x]); };
	for (int y = area.top; y < area.top + area.height; y++)
		for (int x = area.left; x < area.left + area.width; x++) {
			const float sx = float(x) * fx, sy = float(y) * fy;
			// Growing 3 to 5 puts x = 4 at 2.4, where the upper neighbour would be 3, so it is
			// held at 2.
			const int lowX = int(std::floor(sx)), highX = std::min(sourceSize.X - 1, int(std::floor(sx + 1)));
			const int lowY = int(std::floor(sy)), highY = std::min(sourceSize.Y - 1, int(std::floor(sy + 1)));
			const float top = Between(sample(lowX, lowY), sample(highX, lowY), lowX, highX, sx);
			const float bottom = Between(sample(lowX, highY), sample(highX, highY), lowX, highX, sx);
			const float value = Between(top, bottom, lowY, highY, sy);
			out[std::size_t(y - area.top) * area.width + (x - area.left)] = value > 128 ? 255 : 0;
		}
}

// A file of n x n bytes; an even side gains a clear last row and column, so that the
// brush has a centre pixel.
std::unique_ptr<BitmapBrush> BitmapBrush::FromFileData(const std::vector<unsigned char> &data, std::string &reason)
{
	if (data.empty()) {
		reason = ". Could not open";
		return nullptr;
	}
	// The root is cut to a whole number, and squaring it again exposes other lengths: 10 bytes
	// give 3, and 9 is not 10.
	const int n = int(std::sqrt(float(data.size())));
	if (std::size_t(n) * std::size_t(n) != data.size()) {
		reason = ". Invalid bitmap size";
		return nullptr;
	}
	const int side = n % 2 ? n : n + 1;
	std::vector<unsigned char> shape(std::size_t(side) * side, 0);
	for (int y = 0; y < n; y++)
		for (int x = 0; x < n; x++) {
			// The file's rows are n bytes long but the shape's are `side`, so the two indexes
			// differ when n is even.
			const unsigned char byte = data[std::size_t(y) * n + x];
			if (byte >= setFromFile)
				shape[std::size_t(y) * side + x] = byte;
		}
	return std::make_unique<BitmapBrush>(std::move(shape), side);
}

std::vector<std::unique_ptr<Brush>> BitmapBrush::LoadBrushFiles(const std::string &directory)
{
	constexpr std::size_t largestFile = std::size_t(largestWholeMask);
	std::vector<std::unique_ptr<Brush>> brushes;
	for (const std::string &path : Client::DirectorySearch(directory, "", ".qzk")) {
		std::string reason;
		auto brush = FromFileData(Client::ReadFile(path, largestFile), reason);
		if (!brush) {
			// The reason brings its own leading full stop, so it follows the path directly.
			std::cout << "Brushes: Skipping " << path << reason << std::endl;
			continue;
		}
		brushes.push_back(std::move(brush));
	}
	return brushes;
}
