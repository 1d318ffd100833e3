/*
 * Builds images from a size, a borrowed array or a handed-over vector, with every constructor
 * taking its pixel count from one checked multiplication.
 */
#include "graphics/PixelImage.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace
{
size_t PixelCount(int width, int height)
{
	if (width < 0 || height < 0)
		throw std::bad_alloc();
	return size_t(width) * size_t(height);
}
} // namespace

PixelImage::PixelImage(int width, int height) : pixels(PixelCount(width, height)), width(width), height(height) {}

PixelImage::PixelImage(const Pixel *source, int width, int height)
    : pixels(source, source + PixelCount(width, height)), width(width), height(height)
{}

PixelImage::PixelImage(std::vector<Pixel> source, int width, int height)
    : pixels(std::move(source)), width(width), height(height)
{
	// The member is measured because source has already been moved from.
	if (pixels.size() != PixelCount(width, height))
		throw std::invalid_argument("pixel array does not match the image size");
}
