/*
 * Builds an icon's ground by allocating an image and painting its four border lines, leaving inner
 * pixels as the constructor made them.
 */
#include "game/ToolIcon.h"

#include "graphics/PixelImage.h"

namespace
{
constexpr Pixel frameGrey = PixelRGB(159, 159, 159);
}

std::unique_ptr<PixelImage> FramedToolIcon(int width, int height)
{
	auto image = std::make_unique<PixelImage>(width, height);
	for (int y = 0; y < height; y++)
		for (int x = 0; x < width; x++)
			if (x == 0 || y == 0 || x == width - 1 || y == height - 1)
				image->At(x, y) = frameGrey;
	return image;
}
