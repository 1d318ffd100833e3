#include "render/Renderer.h"
#include "render/Rounding.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cstdint>

namespace
{
using FireGrid = std::uint8_t[YCELLS][XCELLS];

// The cell blurred with its neighbours and faded, in place: the left neighbour and the
// row above already hold their new values. The lopsided result is how the glow has
// always trailed up and to the left.
void BlurFireCell(FireGrid &grid, int cx, int cy)
{
	int sum = 8 * grid[cy][cx];
	for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, YCELLS - 1); y++)
		for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, XCELLS - 1); x++)
			if (x != cx || y != cy)
				sum += grid[y][x];
	grid[cy][cx] = std::uint8_t(sum < 80 ? 0 : (sum >> 4) - 4);
}

bool RowLit(const FireGrid &red, const FireGrid &green, const FireGrid &blue, int cy)
{
	auto lit = [cy](const FireGrid &grid) {
		return std::any_of(grid[cy], grid[cy] + XCELLS, [](std::uint8_t v) { return v != 0; });
	};
	return lit(red) || lit(green) || lit(blue);
}
} // namespace

void Renderer::RenderFire()
{
	if (!(renderMode & FIREMODE))
		return;
	// A row whose cells and neighbours are all dark stays dark and draws nothing, so the
	// pass skips it: what it would read is the row above as already blurred, itself and
	// the row below as they were.
	bool litBefore[YCELLS];
	for (int cy = 0; cy < YCELLS; cy++)
		litBefore[cy] = RowLit(fireRed, fireGreen, fireBlue, cy);
	bool aboveLitNow = false;
	for (int cy = 0; cy < YCELLS; cy++) {
		if (!litBefore[cy] && !(cy + 1 < YCELLS && litBefore[cy + 1]) && !aboveLitNow) {
			aboveLitNow = false;
			continue;
		}
		for (int cx = 0; cx < XCELLS; cx++) {
			if (fireRed[cy][cx] || fireGreen[cy][cx] || fireBlue[cy][cx])
				DrawFireGlow(cx, cy);
			BlurFireCell(fireRed, cx, cy);
			BlurFireCell(fireGreen, cx, cy);
			BlurFireCell(fireBlue, cx, cy);
		}
		aboveLitNow = RowLit(fireRed, fireGreen, fireBlue, cy);
	}
}

void Renderer::DrawFireGlow(int cx, int cy)
{
	const int r = fireRed[cy][cx], g = fireGreen[cy][cx], b = fireBlue[cy][cx];
	for (int dy = 0; dy < FireGlowSide; dy++)
		for (int dx = 0; dx < FireGlowSide; dx++) {
			const int alpha = highlightedElement ? fireAlpha[dy][dx] / 2 : fireAlpha[dy][dx];
			const int px = CELL * cx - 4 + dx, py = CELL * cy - 4 + dy;
			if (px >= 0 && py >= 0)
				AddPixel(px, py, r, g, b, alpha);
		}
}

void Renderer::CopyInPersistence()
{
	std::copy_n(persistenceBuffer.get(), std::size_t(WINDOWW) * YRES, target);
}

void Renderer::StorePersistence()
{
	// Each channel that is lit loses one level a frame.
	for (std::size_t i = 0; i < std::size_t(WINDOWW) * YRES; i++) {
		const Pixel pixel = target[i];
		const int red = PixelRed(pixel), green = PixelGreen(pixel), blue = PixelBlue(pixel);
		persistenceBuffer[i] = PixelRGB(red - (red > 0), green - (green > 0), blue - (blue > 0));
	}
}

void Renderer::ApplyGravityLensing(const Pixel *source)
{
	auto inWorld = [](int x, int y) { return x >= 0 && x < XRES && y >= 0 && y < YRES; };
	// Row by row, for the cache; every pixel depends only on the source, so the order of
	// the visit changes nothing.
	for (int y = 0; y < YRES; y++) {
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
}

void Renderer::ApplyWarp()
{
	if (displayMode & DISPLAY_WARP)
		ApplyGravityLensing(warpBuffer.get());
}
