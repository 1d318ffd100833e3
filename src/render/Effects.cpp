#include "common/WorkerPool.h"
#include "render/FrameTail.h"
#include "render/Renderer.h"
#include "render/Rounding.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cstdint>

namespace
{
using FireGrid = std::uint8_t[YCELLS][XCELLS];

// The blurred and faded value of a cell from the sum of eight times itself and its
// neighbours.
std::uint8_t Faded(int sum)
{
	return std::uint8_t(sum < 80 ? 0 : (sum >> 4) - 4);
}

// One row of a colour blurred with its neighbours and faded, in place, from left to
// right: the left neighbour and the row above already hold their new values, the right
// neighbour and the row below their old ones. The lopsided result is how the glow has
// always trailed up and to the left. Rows beyond the grid count as dark.
void BlurFireRow(FireGrid &grid, int cy)
{
	static const std::uint8_t dark[XCELLS] = {};
	const std::uint8_t *above = cy > 0 ? grid[cy - 1] : dark;
	const std::uint8_t *below = cy + 1 < YCELLS ? grid[cy + 1] : dark;
	std::uint8_t *row = grid[cy];
	auto column = [&](int x) { return above[x] + below[x]; };
	row[0] = Faded(8 * row[0] + row[1] + column(0) + column(1));
	for (int cx = 1; cx < XCELLS - 1; cx++)
		row[cx] = Faded(8 * row[cx] + row[cx - 1] + row[cx + 1] + column(cx - 1) + column(cx) + column(cx + 1));
	const int last = XCELLS - 1;
	row[last] = Faded(8 * row[last] + row[last - 1] + column(last - 1) + column(last));
}

bool RowLit(const FireGrid &grid, int cy)
{
	return std::any_of(grid[cy], grid[cy] + XCELLS, [](std::uint8_t v) { return v != 0; });
}

// Every cell of the colour blurred in walking order. A row that is dark, between a dark
// row below and a row above that is dark once blurred, would stay dark, so it is
// skipped.
void BlurFire(FireGrid &grid)
{
	bool litBefore[YCELLS];
	for (int cy = 0; cy < YCELLS; cy++)
		litBefore[cy] = RowLit(grid, cy);
	bool aboveLitNow = false;
	for (int cy = 0; cy < YCELLS; cy++) {
		if (!litBefore[cy] && !(cy + 1 < YCELLS && litBefore[cy + 1]) && !aboveLitNow)
			continue;
		BlurFireRow(grid, cy);
		aboveLitNow = RowLit(grid, cy);
	}
}

// The fire glow is drawn in bands of this many rows, more bands than threads so that a
// fire in one part of the world still keeps them all busy.
constexpr int fireBandRows = 4 * CELL;
} // namespace

void Renderer::RenderFire()
{
	DrawFire(TailOfNow());
}

void Renderer::DrawFire(const FrameTail &frame)
{
	if (!(frame.renderMode & FIREMODE))
		return;
	// Each cell's glow is drawn from its value before the blur, which changes only the
	// cell itself, so every glow can be drawn first. Each band of rows takes the glows
	// that reach it in walking order, so each pixel adds them in the order it always
	// has; then each colour is blurred on a thread of its own.
	bool rowLit[YCELLS];
	bool anyLit = false;
	for (int cy = 0; cy < YCELLS; cy++) {
		rowLit[cy] = RowLit(fireRed, cy) || RowLit(fireGreen, cy) || RowLit(fireBlue, cy);
		anyLit |= rowLit[cy];
	}
	// Dark cells draw nothing and stay dark.
	if (!anyLit)
		return;
	ForEachRowBand(workers, 0, YRES + FireGlowSide, fireBandRows,
	               [&](int top, int bottom) { DrawFireGlows(frame, rowLit, top, bottom); });
	FireGrid *grids[3] = {&fireRed, &fireGreen, &fireBlue};
	workers->ForEach(3, [&grids](int colour) { BlurFire(*grids[colour]); });
}

void Renderer::DrawFireGlows(const FrameTail &frame, const bool *rowLit, int top, int bottom) const
{
	// A cell's square reaches from 4 rows above the cell to 7 below its top row.
	Raster band = frame.out;
	band.SetClipRect(frame.out.GetClipRect().Intersection({0, top, WINDOWW, bottom - top}));
	const int firstRow = std::max(0, (top - (FireGlowSide - 4)) / CELL);
	const int endRow = std::min(YCELLS, (bottom + 4) / CELL + 1);
	for (int cy = firstRow; cy < endRow; cy++) {
		if (!rowLit[cy])
			continue;
		for (int cx = 0; cx < XCELLS; cx++)
			if (fireRed[cy][cx] || fireGreen[cy][cx] || fireBlue[cy][cx])
				DrawFireGlow(frame, band, cx, cy);
	}
}

void Renderer::DrawFireGlow(const FrameTail &frame, Raster &band, int cx, int cy) const
{
	const int r = fireRed[cy][cx], g = fireGreen[cy][cx], b = fireBlue[cy][cx];
	for (int dy = 0; dy < FireGlowSide; dy++) {
		const int py = CELL * cy - 4 + dy;
		if (py < band.GetClipRect().Y || py >= band.GetClipRect().Y + band.GetClipRect().Height)
			continue;
		for (int dx = 0; dx < FireGlowSide; dx++) {
			const int alpha = frame.highlightedElement ? frame.fireAlpha[dy][dx] / 2 : frame.fireAlpha[dy][dx];
			const int px = CELL * cx - 4 + dx;
			if (px >= 0 && py >= 0)
				band.AddPixel(px, py, r, g, b, alpha);
		}
	}
}

template<class Rows> void Renderer::ForEachWorldBand(Rows &&rows)
{
	// Pixels that depend only on themselves can be worked on in any order.
	ForEachRowBand(workers, 0, YRES, RowsPerThread(workers, YRES), rows);
}

void Renderer::CopyInPersistence()
{
	ForEachWorldBand([this](int first, int end) {
		std::copy(persistenceBuffer.get() + WINDOWW * first, persistenceBuffer.get() + WINDOWW * end,
		          target + WINDOWW * first);
	});
}

void Renderer::StorePersistence(const Pixel *from)
{
	// Each channel that is lit loses one level a frame.
	ForEachWorldBand([this, from](int first, int end) {
		for (std::size_t i = std::size_t(WINDOWW) * first; i < std::size_t(WINDOWW) * end; i++) {
			const Pixel pixel = from[i];
			const int red = PixelRed(pixel), green = PixelGreen(pixel), blue = PixelBlue(pixel);
			persistenceBuffer[i] = PixelRGB(red - (red > 0), green - (green > 0), blue - (blue > 0));
		}
	});
}

void Renderer::ApplyGravityLensing(const Pixel *source)
{
	auto inWorld = [](int x, int y) { return x >= 0 && x < XRES && y >= 0 && y < YRES; };
	// Every pixel depends only on the source and itself, so the bands may run in any
	// order; row by row within a band, for the cache.
	ForEachWorldBand([&](int first, int end) {
		for (int y = first; y < end; y++) {
			const float Y = float(y) + 0.5f;
			for (int x = 0; x < XRES; x++) {
				const float gx = sim->gravityX[y / CELL][x / CELL];
				const float gy = sim->gravityY[y / CELL][x / CELL];
				const float X = float(x) + 0.5f;
				const int rx = SaturateToInt(X - 0.75f * gx), ry = SaturateToInt(Y - 0.75f * gy);
				const int gxp = SaturateToInt(X - 0.875f * gx), gyp = SaturateToInt(Y - 0.875f * gy);
				const int bx = SaturateToInt(X - gx), by = SaturateToInt(Y - gy);
				if (!inWorld(rx, ry) || !inWorld(gxp, gyp) || !inWorld(bx, by))
					continue;
				Pixel &out = target[x + WINDOWW * y];
				const int red = std::min(255, PixelRed(out) + PixelRed(source[rx + WINDOWW * ry]));
				const int green = std::min(255, PixelGreen(out) + PixelGreen(source[gxp + WINDOWW * gyp]));
				const int blue = std::min(255, PixelBlue(out) + PixelBlue(source[bx + WINDOWW * by]));
				out = PixelRGB(red, green, blue);
			}
		}
	});
}

void Renderer::ApplyWarp()
{
	if (displayMode & DISPLAY_WARP)
		ApplyGravityLensing(warpBuffer.get());
}
