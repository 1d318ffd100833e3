#include "graphics/Raster.h"

#include "graphics/LineSteps.h"
#include "graphics/PixelImage.h"

#include "common/WorkerPool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace
{
// Negative coordinates wrap to large unsigned values, so one comparison per axis clips.
constexpr bool InWorld(int x, int y)
{
	return unsigned(x) < unsigned(XRES) && unsigned(y) < unsigned(YRES);
}

// The part of begin..end-1 that lies in low..high-1.
struct Span
{
	int begin;
	int end;
	bool Empty() const { return begin >= end; }
};

Span Clipped(int begin, int end, int low, int high)
{
	return {std::max(begin, low), std::min(end, high)};
}

Span Clipped(int begin, int end, int limit)
{
	return Clipped(begin, end, 0, limit);
}

constexpr bool IsByte(int value)
{
	return unsigned(value) <= 255;
}

// A whole-window blend runs every frame under a dialogue and the intro, so a run blends
// four pixels at a time, each channel in a 16-bit lane: old·(255 - alpha) + new·alpha is
// at most 255·255, so no lane overflows and the shift gives exactly the per-channel rule.
// The top byte's lane is weighed by nothing, so it comes out 0 as the rule makes it.
void BlendRun(Pixel *run, int count, int red, int green, int blue, int alpha)
{
	if (alpha == 255) {
		std::fill_n(run, count, PixelRGB(red, green, blue));
		return;
	}
	int i = 0;
#if defined(__SSE2__)
	if (IsByte(red) && IsByte(green) && IsByte(blue) && IsByte(alpha)) {
		const short keep = short(255 - alpha);
		const __m128i keepLanes = _mm_setr_epi16(keep, keep, keep, 0, keep, keep, keep, 0);
		const short b = short(blue * alpha), g = short(green * alpha), r = short(red * alpha);
		const __m128i newLanes = _mm_setr_epi16(b, g, r, 0, b, g, r, 0);
		const __m128i zero = _mm_setzero_si128();
		auto blendTwo = [&](__m128i pixels) {
			return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pixels, keepLanes), newLanes), 8);
		};
		for (; i + 4 <= count; i += 4) {
			__m128i *four = reinterpret_cast<__m128i *>(run + i);
			const __m128i old = _mm_loadu_si128(four);
			const __m128i low = blendTwo(_mm_unpacklo_epi8(old, zero));
			const __m128i high = blendTwo(_mm_unpackhi_epi8(old, zero));
			_mm_storeu_si128(four, _mm_packus_epi16(low, high));
		}
	}
#endif
	for (; i < count; i++)
		run[i] = BlendedPixel(run[i], red, green, blue, alpha);
}

// Rows of a fill this large are shared out among the raster's workers.
constexpr int SharedFillArea = 1 << 16;
} // namespace

Raster::ClipRect Raster::ClipRect::Intersection(const ClipRect &other) const
{
	const int left = std::max(X, other.X);
	const int top = std::max(Y, other.Y);
	const int right = std::min(X + Width, other.X + other.Width);
	const int bottom = std::min(Y + Height, other.Y + other.Height);
	return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void Raster::SetClipRect(const ClipRect &rect)
{
	clip = rect.Intersection(ClipRect{});
}

void Raster::BlendPixel(int x, int y, int red, int green, int blue, int alpha)
{
	if (!InClip(x, y))
		return;
	Pixel &pixel = target[x + WINDOWW * y];
	pixel = BlendedPixel(pixel, red, green, blue, alpha);
}

void Raster::AddPixel(int x, int y, int red, int green, int blue, int alpha)
{
	if (!InClip(x, y))
		return;
	Pixel &pixel = target[x + WINDOWW * y];
	pixel = AddedPixel(pixel, red, green, blue, alpha);
}

void Raster::DrawLine(int x1, int y1, int x2, int y2, int red, int green, int blue, int alpha)
{
	ForEachLinePixel(x1, y1, x2, y2, [&](int x, int y) { BlendPixel(x, y, red, green, blue, alpha); });
}

void Raster::DrawRect(int x, int y, int width, int height, int red, int green, int blue, int alpha)
{
	if (width >= 1) {
		const Span columns = Clipped(x, x + width, clip.X, clip.X + clip.Width);
		for (int row : {y, y + height - 1})
			if (!columns.Empty() && unsigned(row - clip.Y) < unsigned(clip.Height))
				BlendRun(target + columns.begin + WINDOWW * row, columns.end - columns.begin, red, green, blue, alpha);
	}
	if (height > 2) {
		const Span rows = Clipped(y + 1, y + height - 1, clip.Y, clip.Y + clip.Height);
		for (int row = rows.begin; row < rows.end; row++) {
			BlendPixel(x, row, red, green, blue, alpha);
			BlendPixel(x + width - 1, row, red, green, blue, alpha);
		}
	}
}

void Raster::FillRect(int x, int y, int width, int height, int red, int green, int blue, int alpha)
{
	if (width <= 0 || height <= 0)
		return;
	const Span columns = Clipped(x, x + width, clip.X, clip.X + clip.Width);
	const Span rows = Clipped(y, y + height, clip.Y, clip.Y + clip.Height);
	if (columns.Empty() || rows.Empty())
		return;
	const int runLength = columns.end - columns.begin;
	auto fillRows = [&](int first, int end) {
		for (int row = first; row < end; row++)
			BlendRun(target + columns.begin + WINDOWW * row, runLength, red, green, blue, alpha);
	};
	// Every pixel follows the rule on its own, so the bands may run in any order; a small
	// fill is done at once, in one band.
	const int rowCount = rows.end - rows.begin;
	WorkerPool *const pool = runLength * rowCount < SharedFillArea ? nullptr : workers;
	ForEachRowBand(pool, rows.begin, rows.end, pool ? SharedPartRows : rowCount, fillRows);
}

namespace
{
// Whether (d, e) lies inside the ellipse with radii rx, ry: (e·rx)² + (d·ry)² ≤ (rx·ry)².
// Rounding never reverses an order, so for a column d the points inside are the run
// e = 0 .. extent, and columns nearer the centre reach at least as far.
bool InsideEllipse(std::int64_t d, std::int64_t e, int rx, int ry)
{
	const double across = double(e) * rx;
	const double down = double(d) * ry;
	const double whole = double(rx) * ry;
	return across * across + down * down <= whole * whole;
}

// The last e inside column d, searched upwards from `from`, which is inside. The search
// gallops and then halves, so a column that reaches far above its neighbour costs only
// the logarithm of the distance, and it ends exactly where stepping one row at a time
// would.
std::int64_t ColumnExtent(std::int64_t d, std::int64_t from, int rx, int ry)
{
	std::int64_t step = 1;
	while (InsideEllipse(d, from + step, rx, ry)) {
		from += step;
		step *= 2;
	}
	while (step > 1) {
		step /= 2;
		if (InsideEllipse(d, from + step, rx, ry))
			from += step;
	}
	return from;
}

// The ellipse is drawn column by column, from distance rx from the centre inwards, each
// column reaching up to its extent. Only the columns that can show are visited: visit
// gets, for each distance d in low..high (within 0..rx), the extent the column before
// it reached (0 at d = rx) and its own.
template<class Visit> void ForEachEllipseColumn(int rx, int ry, std::int64_t low, std::int64_t high, Visit visit)
{
	low = std::max<std::int64_t>(low, 0);
	high = std::min<std::int64_t>(high, rx);
	if (low > high)
		return;
	std::int64_t extent = high == rx ? 0 : ColumnExtent(high + 1, 0, rx, ry);
	for (std::int64_t d = high; d >= low; d--) {
		const std::int64_t previous = extent;
		extent = ColumnExtent(d, previous, rx, ry);
		visit(d, previous, extent);
	}
}

// One half of an ellipse centred on column x: the distances d (low..high) at which its
// column x + side·d lies in the clip. The centre column belongs to the left half.
struct Half
{
	int side;
	std::int64_t low, high;
};

std::array<Half, 2> VisibleHalves(int x, const Raster::ClipRect &clip)
{
	const std::int64_t first = clip.X, last = std::int64_t(clip.X) + clip.Width - 1;
	return {Half{-1, x - last, x - first}, Half{1, std::max<std::int64_t>(first - x, 1), last - x}};
}
} // namespace

void Raster::BlendColumn(std::int64_t x, std::int64_t top, std::int64_t bottom, int red, int green, int blue, int alpha)
{
	if (x < clip.X || x >= std::int64_t(clip.X) + clip.Width)
		return;
	const std::int64_t first = std::max<std::int64_t>(top, clip.Y);
	const std::int64_t last = std::min<std::int64_t>(bottom, std::int64_t(clip.Y) + clip.Height - 1);
	for (std::int64_t row = first; row <= last; row++) {
		Pixel &pixel = target[x + WINDOWW * row];
		pixel = BlendedPixel(pixel, red, green, blue, alpha);
	}
}

// Each column draws the vertical distances from where the previous, outer column ended
// up to its own extent, above and below the centre, so the outline is closed and no
// pixel is written twice.
void Raster::DrawEllipse(int x, int y, int rx, int ry, int red, int green, int blue, int alpha)
{
	if (rx == 0) {
		BlendColumn(x, std::int64_t(y) - ry, std::int64_t(y) + ry, red, green, blue, alpha);
		return;
	}
	for (const Half &half : VisibleHalves(x, clip))
		ForEachEllipseColumn(
		    rx, ry, half.low, half.high, [&](std::int64_t d, std::int64_t previous, std::int64_t extent) {
			    const std::int64_t column = x + half.side * d;
			    BlendColumn(column, y + previous, y + extent, red, green, blue, alpha);
			    BlendColumn(column, y - extent, y - std::max<std::int64_t>(previous, 1), red, green, blue, alpha);
		    });
}

void Raster::FillEllipse(int x, int y, int rx, int ry, int red, int green, int blue, int alpha)
{
	if (rx == 0) {
		BlendColumn(x, std::int64_t(y) - ry, std::int64_t(y) + ry, red, green, blue, alpha);
		return;
	}
	for (const Half &half : VisibleHalves(x, clip))
		ForEachEllipseColumn(rx, ry, half.low, half.high, [&](std::int64_t d, std::int64_t, std::int64_t extent) {
			BlendColumn(x + half.side * d, y - extent, y + extent, red, green, blue, alpha);
		});
}

void Raster::ClearRect(int x, int y, int width, int height)
{
	const Span columns = Clipped(x + 1, x + width, clip.X, clip.X + clip.Width);
	const Span rows = Clipped(y + 1, y + height, clip.Y, clip.Y + clip.Height);
	if (columns.Empty())
		return;
	for (int row = rows.begin; row < rows.end; row++)
		std::fill_n(target + columns.begin + WINDOWW * row, columns.end - columns.begin, 0);
}

void Raster::DrawContrastLine(int x1, int y1, int x2, int y2)
{
	ForEachLinePixel(x1, y1, x2, y2, [this](int x, int y) {
		if (InWorld(x, y))
			target[x + WINDOWW * y] = ContrastPixel(target[x + WINDOWW * y]);
	});
}

void Raster::DrawContrastRect(int x, int y, int width, int height)
{
	auto mark = [this, x, y](int i, int j) {
		if (InWorld(x + i, y + j)) {
			Pixel &pixel = target[x + i + WINDOWW * (y + j)];
			pixel = ContrastPixel(pixel);
		}
	};
	// A checkerboard along the outline: (i, j) is marked when i + j is even, and the
	// starting points below keep each corner to one side so no pixel flips twice.
	for (int i = 0; i < width; i += 2)
		mark(i, 0);
	if (height != 1)
		for (int i = height % 2 ? 2 : 1; i < width; i += 2)
			mark(i, height - 1);
	if (height > 2)
		for (int j = 2; j < height; j += 2)
			mark(0, j);
	if (width != 1)
		for (int j = width % 2 ? 2 : 1; j < height - 1; j += 2)
			mark(width - 1, j);
}

void Raster::DrawContrastBitmap(const unsigned char *mask, int x, int y, int width, int height)
{
	const Span columns = Clipped(x, x + width, XRES);
	const Span rows = Clipped(y, y + height, YRES);
	for (int row = rows.begin; row < rows.end; row++)
		for (int column = columns.begin; column < columns.end; column++)
			if (mask[(row - y) * width + (column - x)]) {
				Pixel &pixel = target[column + WINDOWW * row];
				pixel = ContrastPixel(pixel);
			}
}

void Raster::DrawPixels(const Pixel *pixels, int x, int y, int width, int height, int alpha)
{
	if (!pixels || width <= 0 || height <= 0)
		return;
	const int stride = width;
	if (y + height > WINDOWH)
		height = WINDOWH - y;
	// Arrays are never cut at the right edge: one that overhangs it is left out whole.
	if (x + width > WINDOWW)
		return;
	const Span rows = Clipped(0, height, clip.Y - y, clip.Y + clip.Height - y);
	const Span columns = Clipped(0, width, clip.X - x, clip.X + clip.Width - x);
	if (rows.Empty() || columns.Empty())
		return;
	const int firstColumn = columns.begin;
	const int count = columns.end - columns.begin;
	for (int row = rows.begin; row < rows.end; row++) {
		const Pixel *source = pixels + row * stride + firstColumn;
		Pixel *destination = target + (x + firstColumn) + WINDOWW * (y + row);
		if (alpha >= 255) {
			std::copy_n(source, count, destination);
			continue;
		}
		for (int i = 0; i < count; i++)
			destination[i] =
			    BlendedPixel(destination[i], PixelRed(source[i]), PixelGreen(source[i]), PixelBlue(source[i]), alpha);
	}
}

void Raster::DrawImage(const PixelImage &image, int x, int y, int alpha)
{
	DrawPixels(image.Pixels(), x, y, image.Width(), image.Height(), alpha);
}

void Raster::DrawSprite(const unsigned char *sprite, int x, int y, float factor)
{
	if (!sprite)
		return;
	const int width = sprite[0];
	const int height = sprite[1];
	const unsigned char *samples = sprite + 2;
	const Span columns = Clipped(x, x + width, clip.X, clip.X + clip.Width);
	const Span rows = Clipped(y, y + height, clip.Y, clip.Y + clip.Height);
	for (int row = rows.begin; row < rows.end; row++)
		for (int column = columns.begin; column < columns.end; column++) {
			const unsigned char *sample = samples + 4 * ((row - y) * width + (column - x));
			Pixel &pixel = target[column + WINDOWW * row];
			pixel = AddedPixel(pixel, sample[0], sample[1], sample[2], int(sample[3] * factor));
		}
}
