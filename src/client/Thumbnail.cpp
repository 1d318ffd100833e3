/*
 * Copies a picture and shrinks it in place by a single factor for both sides.
 */
#include "client/Thumbnail.h"

#include "graphics/Canvas.h"

#include <algorithm>

Thumbnail::Thumbnail(int id, int datestamp, const Pixel *source, std::pair<int, int> size)
    : ID(id), Datestamp(datestamp), width(size.first), height(size.second)
{
	if (source && width > 0 && height > 0)
		pixels.assign(source, source + size_t(width) * size_t(height));
}

void Thumbnail::Resize(int boxWidth, int boxHeight)
{
	const float heightFactor = boxHeight < height ? float(boxHeight) / float(height) : 1.0f;
	float widthFactor = heightFactor;
	if (boxWidth != -1)
		widthFactor = boxWidth < width ? float(boxWidth) / float(width) : 1.0f;
	if ((boxWidth == -1 && boxHeight == -1) || (widthFactor >= 1 && heightFactor >= 1))
		return;
	// With boxHeight -1 the height factor of a real picture is negative, so it must stay out of
	// the minimum.
	const float factor = boxHeight == -1 ? widthFactor : std::min(widthFactor, heightFactor);
	if (factor >= 1)
		return;
	// A 200 × 100 picture in a 50 × 50 box has factors 0.25 and 0.5; 0.25 wins and gives 50 × 25.
	const int newWidth = int(float(width) * factor);
	const int newHeight = int(float(height) * factor);
	if (!pixels.empty())
		pixels = Canvas::ResampleImage(pixels.data(), width, height, newWidth, newHeight);
	width = newWidth;
	height = newHeight;
}
