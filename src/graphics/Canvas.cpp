#include "graphics/Canvas.h"

#include <algorithm>

Canvas::Canvas() : Raster(nullptr), pixels(new Pixel[WINDOWW * WINDOWH])
{
	target = pixels.get();
}

void Canvas::Clear()
{
	std::fill_n(pixels.get(), WINDOWW * WINDOWH, 0);
}

std::unique_ptr<PixelImage> Canvas::CaptureFrame() const
{
	return std::make_unique<PixelImage>(pixels.get(), WINDOWW, WINDOWH);
}
