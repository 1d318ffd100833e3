/*
 * Scales pixel arrays in three ways: filtered resampling, nearest-pixel copying, and averaging
 * blocks by a whole factor. The image's resize methods first settle the final size from the
 * requested sides and the ratio, then pick the filtered or the nearest scaler and take over its
 * result. The scalers leave the source untouched and return a new row-major array.
 */
#include "graphics/Canvas.h"
#include "resampler/Resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace
{
constexpr int Channels = 3;
constexpr float ByteToSample = 0.003921569f; // 1/255

// The channel's byte of a pixel: 0 blue, 1 green, 2 red.
int ChannelOf(Pixel pixel, int channel)
{
	return (pixel >> (8 * channel)) & 0xFF;
}

int SampleToByte(float sample)
{
	// Rounds to nearest, so 0.5 becomes 128. The clamp keeps a stray sample from spilling into the
	// neighbouring channel's bits when it is shifted into place.
	return std::clamp(int(std::lround(sample * 255.0f)), 0, 255);
}
} // namespace

std::vector<Pixel> Canvas::ResampleImage(const Pixel *pixels, int sourceWidth, int sourceHeight, int destinationWidth,
                                         int destinationHeight)
{
	if (sourceWidth < 1 || sourceHeight < 1 || destinationWidth < 1 || destinationHeight < 1)
		return {};
	// One resampler a channel; the second and third borrow the first one's weights. The
	// filter is narrowed to three quarters, which keeps thumbnails crisp.
	constexpr float filterScale = 0.75f;
	const Resampler::ContributorLists *listsX = nullptr;
	const Resampler::ContributorLists *listsY = nullptr;
	// Array elements are destroyed in reverse order, so the first resampler, whose weights the
	// others borrow, goes last.
	std::array<std::unique_ptr<Resampler>, Channels> resamplers;
	for (auto &resampler : resamplers) {
		resampler = std::make_unique<Resampler>(sourceWidth, sourceHeight, destinationWidth, destinationHeight,
		                                        Resampler::BOUNDARY_CLAMP, 0.0f, 1.0f, "lanczos12", listsX, listsY,
		                                        filterScale, filterScale, 0.0f, 0.0f);
		if (resampler->status() != Resampler::STATUS_OKAY)
			return {};
		// The lists are still null only on the first pass; the later resamplers are constructed
		// with the pointers fetched here.
		if (!listsX)
			resampler->contributor_lists(&listsX, &listsY);
	}

	std::vector<Pixel> result(size_t(destinationWidth) * size_t(destinationHeight), 0);
	std::array<std::vector<float>, Channels> inputs;
	for (auto &input : inputs)
		input.resize(size_t(sourceWidth));
	int destinationRow = 0;
	for (int y = 0; y < sourceHeight; y++) {
		const Pixel *row = pixels + size_t(y) * size_t(sourceWidth);
		for (int c = 0; c < Channels; c++) {
			for (int x = 0; x < sourceWidth; x++)
				inputs[c][x] = ChannelOf(row[x], c) * ByteToSample;
			if (!resamplers[c]->feed_line(inputs[c].data())) {
				std::printf("Out of memory!\n");
				return {};
			}
		}
		// One source row may complete no output row or several, so finished rows are drained
		// before the next is fed. The channels share sizes and filter and are fed in step, so
		// their rows finish together.
		for (;;) {
			std::array<const float *, Channels> finished{};
			for (int c = 0; c < Channels; c++)
				finished[c] = resamplers[c]->fetch_line();
			if (!finished[0] || !finished[1] || !finished[2])
				break;
			Pixel *out = result.data() + size_t(destinationRow++) * size_t(destinationWidth);
			// The channels are merged with OR, which relies on the result starting as zeros; the
			// top byte stays 0.
			for (int x = 0; x < destinationWidth; x++)
				for (int c = 0; c < Channels; c++)
					out[x] |= Pixel(SampleToByte(finished[c][x])) << (8 * c);
		}
	}
	return result;
}

std::vector<Pixel> Canvas::ScaleNearest(const Pixel *pixels, int sourceWidth, int sourceHeight, int destinationWidth,
                                        int destinationHeight)
{
	// With a destination side of 0 the loops below do not run, so nothing divides by zero. An
	// empty source gives a black result of the requested size.
	destinationWidth = std::max(destinationWidth, 0);
	destinationHeight = std::max(destinationHeight, 0);
	std::vector<Pixel> result(size_t(destinationWidth) * size_t(destinationHeight), 0);
	if (sourceWidth < 1 || sourceHeight < 1)
		return result;
	for (int i = 0; i < destinationHeight; i++) {
		// Multiplying before dividing, in 64 bits, spreads the rows evenly: 3 source rows over 5
		// give 0, 0, 1, 1, 2. The index stays below sourceHeight because i is below
		// destinationHeight.
		const Pixel *source = pixels + size_t(int64_t(i) * sourceHeight / destinationHeight) * size_t(sourceWidth);
		Pixel *out = result.data() + size_t(i) * size_t(destinationWidth);
		for (int j = 0; j < destinationWidth; j++)
			out[j] = source[int64_t(j) * sourceWidth / destinationWidth];
	}
	return result;
}

std::vector<Pixel> Canvas::DownscaleByFactor(const Pixel *pixels, int width, int height, int &resultWidth,
                                             int &resultHeight, int factor)
{
	factor = std::max(factor, 1);
	// Rounds up so that a partial block at the edge still gets a pixel: width 10 by factor 4 gives
	// 3, the last block covering two columns.
	resultWidth = (std::max(width, 0) + factor - 1) / factor;
	resultHeight = (std::max(height, 0) + factor - 1) / factor;
	std::vector<Pixel> result(size_t(resultWidth) * size_t(resultHeight), 0);
	for (int by = 0; by < resultHeight; by++)
		for (int bx = 0; bx < resultWidth; bx++) {
			// Black counts as nothing there, so dark gaps between lit pixels do not dim
			// the mean.
			int sums[Channels] = {0, 0, 0};
			int lit = 0;
			for (int y = by * factor; y < std::min((by + 1) * factor, height); y++)
				for (int x = bx * factor; x < std::min((bx + 1) * factor, width); x++) {
					const Pixel pixel = pixels[size_t(y) * size_t(width) + size_t(x)];
					if (!(pixel & 0xFFFFFF))
						continue;
					lit++;
					for (int c = 0; c < Channels; c++)
						sums[c] += ChannelOf(pixel, c);
				}
			Pixel mean = 0;
			// Half the divisor is added to round the mean: 10 and 15 give (25 + 1) / 2 = 13. With
			// one lit pixel the sum is already the mean, and with none it stays 0 without a
			// division.
			for (int c = 0; c < Channels; c++)
				mean |= Pixel(lit > 1 ? (sums[c] + lit / 2) / lit : sums[c]) << (8 * c);
			result[size_t(by) * size_t(resultWidth) + size_t(bx)] = mean;
		}
	return result;
}

void PixelImage::Resize(int newWidth, int newHeight, bool resample, bool keepRatio)
{
	// A side of -1 means "work it out from the other", which needs at least one given side.
	if (newWidth == -1 && newHeight == -1)
		return;
	// An empty image has no ratio to keep and nothing to scale.
	if (width == 0 || height == 0)
		return;
	// A side worked out from the ratio is at least one pixel, so a long thin stamp still
	// gets a thumbnail.
	auto widthFor = [this](int h) { return std::max(int(float(h) / float(height) * float(width)), 1); };
	auto heightFor = [this](int w) { return std::max(int(float(w) / float(width) * float(height)), 1); };
	if (newWidth == -1)
		newWidth = widthFor(newHeight);
	else if (newHeight == -1)
		newHeight = heightFor(newWidth);
	else if (keepRatio) {
		// Compares the two ratios by cross-multiplying and shrinks the side that is too long, so
		// the image fits inside the box: 200x100 into 100x100 becomes 100x50.
		if (int64_t(newWidth) * height > int64_t(newHeight) * width)
			newWidth = widthFor(newHeight);
		else
			newHeight = heightFor(newWidth);
	}

	std::vector<Pixel> scaled;
	if (resample) {
		scaled = Canvas::ResampleImage(Pixels(), width, height, newWidth, newHeight);
		// A failed resampling leaves the image as it was.
		if (scaled.empty())
			return;
	} else {
		// The clamped sizes are stored below, so they must match those the scaler uses for its
		// array.
		newWidth = std::max(newWidth, 0);
		newHeight = std::max(newHeight, 0);
		scaled = Canvas::ScaleNearest(Pixels(), width, height, newWidth, newHeight);
	}
	pixels = std::move(scaled);
	width = newWidth;
	height = newHeight;
}

void PixelImage::ResizeByFactor(bool resample, float factor)
{
	// The sides are truncated, then fitted to the ratio again: 5x4 at 0.5 asks for 2x2 and ends as
	// 2x1.
	Resize(int(factor * float(width)), int(factor * float(height)), resample, true);
}
