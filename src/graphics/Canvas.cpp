#include "graphics/Canvas.h"

#include "common/WorkerPool.h"

#include <algorithm>

Canvas::Canvas()
    : Raster(nullptr), pixels(HugePages::MakeArray<Pixel>(WINDOWW * WINDOWH)),
      workerPool(std::make_unique<WorkerPool>())
{
	target = pixels.get();
	workers = workerPool.get();
}

Canvas::~Canvas() = default;

void Canvas::Clear()
{
	ClearPixels(pixels.get(), *workerPool);
}

void Canvas::ClearPixels(Pixel *pixels, WorkerPool &workers)
{
	// Clearing is bound by memory, so a few bands at once finish sooner than one.
	ForEachRowBand(&workers, 0, WINDOWH, RowsPerThread(&workers, WINDOWH),
	               [pixels](int first, int end) { std::fill(pixels + WINDOWW * first, pixels + WINDOWW * end, 0); });
}

std::unique_ptr<PixelImage> Canvas::CaptureFrame() const
{
	return std::make_unique<PixelImage>(pixels.get(), WINDOWW, WINDOWH);
}
