/*
 * Draws the map's walls cell by cell. DrawWalls scans the map and hands each known wall to
 * DrawWallCell, which picks a pattern by wall number, then by draw style. In blob mode a glow is
 * blended around pixels already stored. Streamline walls have no pattern; TraceStreamline follows
 * the velocity field from their cell instead. Powered walls with a glow colour also write their
 * cell of the fire arrays.
 */
#include "graphics/FontSymbols.h"
#include "render/Renderer.h"
#include "render/Rounding.h"
#include "render/WallStyles.h"
#include "simulation/Simulation.h"
#include "simulation/Tables.h"

namespace
{
constexpr Pixel conductiveGrey = 0x808080;
constexpr Pixel holeGrey = 0x242424;
constexpr Pixel stripeGrey = 0x202020;

// Keeps a tenth of each channel, rounded down, so 0x80 (128) becomes 12.
Pixel Dimmed(Pixel colour)
{
	return PixelRGB(PixelRed(colour) / 10, PixelGreen(colour) / 10, PixelBlue(colour) / 10);
}

bool Odd(int v)
{
	return v & 1;
}

// The four pixels where both coordinates in the cell are odd, and the four where both
// are even.
bool BothOdd(int i, int j)
{
	return Odd(i) && Odd(j);
}
bool BothEven(int i, int j)
{
	return !Odd(i) && !Odd(j);
}
} // namespace

// The pixel itself is left alone; its sides get 112 and its corners 64. From an edge pixel the
// glow reaches into the neighbouring cell.
void Renderer::DrawWallGlow(int x, int y, int red, int green, int blue)
{
	BlendPixel(x + 1, y, red, green, blue, 112);
	BlendPixel(x - 1, y, red, green, blue, 112);
	BlendPixel(x, y + 1, red, green, blue, 112);
	BlendPixel(x, y - 1, red, green, blue, 112);
	BlendPixel(x + 1, y - 1, red, green, blue, 64);
	BlendPixel(x - 1, y - 1, red, green, blue, 64);
	BlendPixel(x + 1, y + 1, red, green, blue, 64);
	BlendPixel(x - 1, y + 1, red, green, blue, 64);
}

void Renderer::DrawStreamlineMarker(int x, int y)
{
	DrawGlyph(x, y, Glyphs::SmallDiamond, 255, 255, 255, 128);
}

void Renderer::DrawWalls()
{
	for (int cy = 0; cy < YCELLS; cy++)
		for (int cx = 0; cx < XCELLS; cx++) {
			const int wall = sim->wallMap[cy][cx];
			// The upper bound keeps unknown numbers away from the wallTypes lookup.
			if (wall >= 1 && wall < UI_WALLCOUNT)
				DrawWallCell(cx, cy, wall);
		}
}

void Renderer::DrawWallCell(int cx, int cy, int wall)
{
	const WallTypeInfo &info = sim->wallTypes[wall];
	const Pixel pc = highlightedElement ? Dimmed(info.colour) : Pixel(info.colour);
	const Pixel gc = highlightedElement ? Dimmed(info.eglow) : Pixel(info.eglow);
	const bool powered = sim->electricMap[cy][cx];
	const bool blob = renderMode & PMODE_BLOB;
	const int x0 = CELL * cx, y0 = CELL * cy;
	auto put = [&](int i, int j, Pixel colour) { StorePixel(x0 + i, y0 + j, colour); };
	auto glow = [&](int i, int j, Pixel colour) {
		if (blob)
			DrawWallGlow(x0 + i, y0 + j, PixelRed(colour), PixelGreen(colour), PixelBlue(colour));
	};
	// Each pixel of the cell in order, row by row.
	auto forEachPixel = [](auto &&visit) {
		for (int j = 0; j < CELL; j++)
			for (int i = 0; i < CELL; i++)
				visit(i, j);
	};

	// The pixels where shown(i, j) holds, then, in blob mode, a glow around each.
	auto dots = [&](auto &&shown, Pixel colour, Pixel glowColour) {
		forEachPixel([&](int i, int j) {
			if (shown(i, j))
				put(i, j, colour);
		});
		// A second sweep, because a later put would overwrite glow already blended there: in a
		// solid cell (0, 0) glows onto (1, 0).
		forEachPixel([&](int i, int j) {
			if (shown(i, j))
				glow(i, j, glowColour);
		});
	};

	if (wall == WL_STRM) {
		TraceStreamline(cx, cy);
		DrawStreamlineMarker(x0, y0 - 2);
	} else if (wall == WL_ERASEA) {
		// Nothing: it only ever passes through the map while erasing.
	} else if (wall == WL_CNDTW) {
		forEachPixel([&](int i, int j) { put(i, j, Odd(i) || Odd(j) ? conductiveGrey : pc); });
		forEachPixel([&](int i, int j) { glow(i, j, Odd(i) || Odd(j) ? conductiveGrey : pc); });
	} else if (wall == WL_EWALL) {
		// Powered, it opens to four dots.
		dots([powered](int i, int j) { return powered ? BothOdd(i, j) : !BothOdd(i, j); }, pc, conductiveGrey);
	} else if (wall == WL_EHOLE) {
		// Powered, the whole cell is filled; unpowered, pixels between the four dots keep what was
		// drawn before.
		forEachPixel([&](int i, int j) {
			if (powered)
				put(i, j, BothEven(i, j) ? 0 : holeGrey);
			else if (BothEven(i, j))
				put(i, j, holeGrey);
		});
		forEachPixel([&](int i, int j) {
			if (powered || BothEven(i, j))
				glow(i, j, PixelRGB(36, 36, 36));
		});
	} else if (info.drawstyle == STYLE_STRIPED) {
		// The second colour sits right of the diagonal and wraps round: with CELL at 4, row 3 has
		// it in column 0.
		auto stripe = [&](int i, int j) { return i == j ? pc : i == (j + 1) % CELL ? gc : stripeGrey; };
		forEachPixel([&](int i, int j) { put(i, j, stripe(i, j)); });
		if (blob)
			forEachPixel([&](int i, int j) {
				// Storing again wipes glow cast ahead by earlier pixels, so inside the cell the
				// glow of (1, 1) stays on (0, 0), (1, 0), (2, 0) and (0, 1).
				put(i, j, stripe(i, j));
				if (i == j)
					glow(i, j, pc);
			});
	} else if (info.drawstyle >= STYLE_SPARSE && info.drawstyle <= STYLE_SOLID) {
		auto dotted = [&](int i, int j) {
			switch (info.drawstyle) {
			case STYLE_SPARSE:
				return (j == 0 && (i == 0 || i == 2)) || (j == 2 && (i == 1 || i == 3));
			case STYLE_DOTTED:
				return BothEven(i, j);
			default:
				return true;
			}
		};
		dots(dotted, pc, pc);
	}

	// Powered conductors glow through the fire layer.
	if (info.eglow && powered) {
		// This lands just under the channel's value, 255 giving 254, and replaces the cell's
		// earlier fire colour.
		fireRed[cy][cx] = std::uint8_t((PixelRed(info.eglow) * 255) >> 8);
		fireGreen[cy][cx] = std::uint8_t((PixelGreen(info.eglow) * 255) >> 8);
		fireBlue[cy][cx] = std::uint8_t((PixelBlue(info.eglow) * 255) >> 8);
	}
}

// Moves an eighth of the velocity per step, so a velocity of 8 gives one pixel. It ends outside
// the world, at another streamline or after 1024 steps.
void Renderer::TraceStreamline(int cx, int cy)
{
	float x = float(CELL * cx + 2), y = float(CELL * cy + 2);
	float dx = 0.125f * sim->velocityX[cy][cx];
	float dy = 0.125f * sim->velocityY[cy][cx];
	if (dx == 0.0f && dy == 0.0f)
		return;
	const int startX = PixelOf(x), startY = PixelOf(y);
	bool moved = false;
	for (int step = 0; step < 1024; step++) {
		const int px = PixelOf(x), py = PixelOf(y);
		// Until the trace leaves its first pixel it keeps the starting velocity. After that the
		// bounds are tested at each step, before the maps are read there.
		if (moved || px != startX || py != startY) {
			if (!InWorld(px, py))
				return;
			moved = true;
		}
		AddPixel(px, py, 255, 255, 255, 64);
		if (moved) {
			const int pcx = px / CELL, pcy = py / CELL;
			dx = 0.125f * sim->velocityX[pcy][pcx];
			dy = 0.125f * sim->velocityY[pcy][pcx];
			// The trace ends at another streamline, except in its own row or column.
			if (pcx != cx && pcy != cy && sim->wallMap[pcy][pcx] == WL_STRM)
				return;
		}
		x += dx;
		y += dy;
	}
}
