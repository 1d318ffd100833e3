#pragma once

#include "graphics/Pixel.h"

#include <vector>

// An image owned by value: thumbnails, avatars, icons and captures. Pixels are row-major
// with a row stride of the width; there are always exactly width × height of them.
class PixelImage
{
public:
	// All pixels 0. A negative side throws std::bad_alloc, as a failed allocation would.
	PixelImage(int width, int height);
	// Copies width × height pixels from the array.
	PixelImage(const Pixel *pixels, int width, int height);
	// Takes over an array of exactly width × height pixels (std::invalid_argument otherwise).
	PixelImage(std::vector<Pixel> pixels, int width, int height);
	explicit PixelImage(const PixelImage *image) : PixelImage(*image) {}
	PixelImage(const PixelImage &) = default;
	PixelImage(PixelImage &&) = default;
	PixelImage &operator=(const PixelImage &) = default;
	PixelImage &operator=(PixelImage &&) = default;

	int Width() const { return width; }
	int Height() const { return height; }
	Pixel *Pixels() { return pixels.data(); }
	const Pixel *Pixels() const { return pixels.data(); }
	Pixel &At(int x, int y) { return pixels[x + y * width]; }
	Pixel At(int x, int y) const { return pixels[x + y * width]; }

	// One glyph of the built-in font with its top-left corner at (x, y), clipped to the
	// image; every cell of the glyph's box is written, empty ones too. SetGlyph stores the
	// colour scaled by the cell's coverage, BlendGlyph and AddGlyph use the pixel rules.
	// Each returns x plus the glyph's width.
	int SetGlyph(int x, int y, unsigned char character, int red, int green, int blue, int alpha);
	int BlendGlyph(int x, int y, unsigned char character, int red, int green, int blue, int alpha);
	int AddGlyph(int x, int y, unsigned char character, int red, int green, int blue, int alpha);

	// Resizes in place. A side of -1 follows from the other by the aspect ratio (both -1:
	// nothing happens); with keepRatio and both sides given the image is fitted inside the
	// box. Resampling uses the high-quality filter and leaves the image as it was when it
	// cannot scale (a side below 1); otherwise nearest neighbour is used.
	void Resize(int newWidth, int newHeight, bool resample, bool keepRatio);
	// Resize to factor × the current size, keeping the ratio.
	void ResizeByFactor(bool resample, float factor);

private:
	std::vector<Pixel> pixels;
	int width = 0;
	int height = 0;
};
