#pragma once

#include "common/HugePages.h"
#include "graphics/PixelImage.h"
#include "graphics/Raster.h"

#include <memory>
#include <vector>

class WorkerPool;

// The window-sized drawing surface that every window, widget and the world renderer draw
// into and that the shell copies to the screen once a frame. Panels point it at a buffer
// of their own while their children draw, then back at its own pixels. Whatever draws
// into the surface may share its work out among the surface's workers.
class Canvas : public Raster
{
public:
	// The surface's contents are undefined until the first Clear.
	Canvas();
	Canvas(const Canvas &) = delete;
	Canvas &operator=(const Canvas &) = delete;
	~Canvas();

	// The surface's own pixels, whatever the target is.
	Pixel *Pixels() { return pixels.get(); }
	const Pixel *Pixels() const { return pixels.get(); }
	// Draw into another window-sized array (row stride WINDOWW) until ResetTarget.
	void SetTarget(Pixel *buffer) { target = buffer; }
	void ResetTarget() { target = pixels.get(); }
	// Trades the surface's pixels for another window-sized array, so that a picture drawn
	// elsewhere becomes the surface without a copy; a target on the surface follows it.
	void SwapPixels(HugePages::Array<Pixel> &other)
	{
		const bool onSurface = target == pixels.get();
		pixels.swap(other);
		if (onSurface)
			target = pixels.get();
	}

	// The threads that drawing into this surface may use; they start with the first job.
	WorkerPool &Workers() { return *workerPool; }

	// Sets the whole surface to 0.
	void Clear();
	// Blackens a window's worth of pixels, shared out over the pool.
	static void ClearPixels(Pixel *pixels, WorkerPool &workers);
	// Hooks around a frame; the surface needs nothing done there.
	void BeginDrawing() {}
	void EndDrawing() {}
	void CompleteFrame() {}

	// A copy of the whole surface.
	std::unique_ptr<PixelImage> CaptureFrame() const;

	// A table of n red, green, blue byte triples running through the colour stops. The
	// stops are sorted by position in place; at least two are expected, the first at 0.
	static std::vector<unsigned char> BuildGradientTable(Pixel *colours, float *positions, int count, int n);

	// The packed "QZi" image: a header and the three colour planes compressed with bzip2.
	// Encoding gives an empty vector when it fails; decoding prints why it refuses the
	// bytes and gives null.
	static std::vector<unsigned char> EncodeQZiImage(const Pixel *pixels, int width, int height);
	static std::unique_ptr<PixelImage> DecodeQZiImage(const unsigned char *data, int length);
	// A bzip2 stream of exactly width × height interleaved red, green, blue triples; null
	// when it does not decompress to that.
	static std::unique_ptr<PixelImage> DecompressRgbPixels(const unsigned char *data, int width, int height,
	                                                       int length);

	// High-quality scaling (lanczos12, clamped edges); empty when a size is below 1 or the
	// resampler runs out of memory.
	static std::vector<Pixel> ResampleImage(const Pixel *pixels, int sourceWidth, int sourceHeight,
	                                        int destinationWidth, int destinationHeight);
	static std::vector<Pixel> ScaleNearest(const Pixel *pixels, int sourceWidth, int sourceHeight, int destinationWidth,
	                                       int destinationHeight);
	// Shrinks by an integer factor, each result pixel the mean of the lit pixels of its
	// factor × factor block; gives the result's size.
	static std::vector<Pixel> DownscaleByFactor(const Pixel *pixels, int width, int height, int &resultWidth,
	                                            int &resultHeight, int factor);

private:
	HugePages::Array<Pixel> pixels; // drawn all over each frame, so in large pages
	std::unique_ptr<WorkerPool> workerPool;
};
