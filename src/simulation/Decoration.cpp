/*
 * Changes the decoration colours of particles by pixel, brush, line, box or fill. A line stamps
 * the brush at each plotted point, and brush and box pass their pixels one by one to
 * DecoratePixel, which finds the particle and stores its new colour at once. Smudging therefore
 * sees colours already changed by the same stroke. The fill bypasses the modes: it picks pixels
 * from the rendered frame and overwrites the colour of the particles there.
 */
#include "simulation/Decoration.h"

#include "simulation/CoordStack.h"
#include "simulation/EditShapes.h"
#include "simulation/GraphicsContext.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

// Decoration: a colour painted onto particles over their element's own, kept in each
// particle's dcolour as 0xAARRGGBB.

namespace
{
// 1/255 as the game has always rounded it.
constexpr float byteToUnit = 0.003921569f;
// An undecorated particle that is smudged comes out three steps more transparent than
// its neighbours.
constexpr float smudgeFade = 0.011764706f;
// The fill takes pixels whose rendered colour is within this many steps of the reference.
constexpr int fillTolerance = 14;

struct Channels
{
	int a, r, g, b;
};

Channels Unpack(unsigned int colour)
{
	return {int(colour >> 24), int((colour >> 16) & 0xFF), int((colour >> 8) & 0xFF), int(colour & 0xFF)};
}

unsigned int ClampByte(int value)
{
	// Saturating keeps an oversized channel from spilling into its neighbour's bits.
	return unsigned(Clamp(value, 0, 255));
}

unsigned int Pack(int a, int r, int g, int b)
{
	return ClampByte(a) << 24 | ClampByte(r) << 16 | ClampByte(g) << 8 | ClampByte(b);
}

// A float channel value stored back as a byte: truncated, then clamped.
int Store(float value)
{
	return Clamp(SaturateToInt(value), 0, 255);
}

// The blend of the add, subtract, multiply and divide modes, for one channel.
int Blend(int mode, int channel, int argument, float strength)
{
	const float unit = float(channel) * byteToUnit;
	// With argument 255 and strength 0.01, channel 100 becomes 103 when adding, 97 when
	// subtracting and 99 when dividing.
	const float amount = float(argument) * byteToUnit * strength;
	switch (mode) {
	case DECO_ADD:
		return Store((unit + amount) * 255.0f + 0.5f);
	case DECO_SUBTRACT:
		return Store((unit - amount) * 255.0f + 0.5f);
	case DECO_MULTIPLY:
		return Store(unit * 255.0f * (amount + 1.0f) + 0.5f);
	default:
		return Store(unit / (amount + 1.0f) * 255.0f + 0.5f);
	}
}

// The ring of the smudge: the twelve pixels at offsets -2..2 with |dx| + |dy| > 2.
constexpr Offset smudgeRing[] = {{-2, -2}, {-2, -1}, {-2, 1}, {-2, 2}, {-1, -2}, {-1, 2},
                                 {1, -2},  {1, 2},   {2, -2}, {2, -1}, {2, 1},   {2, 2}};
} // namespace

// Prefers pmap to photons, the reverse of SampleAt, so where both have an entry the particle
// painted is not the one sampled.
Particle *Simulation::DecoratedParticleAt(int x, int y)
{
	if (!InWorld(x, y))
		return nullptr;
	if (pmap[y][x])
		return &parts[SlotOf(pmap[y][x])];
	if (photons[y][x])
		return &parts[SlotOf(photons[y][x])];
	return nullptr;
}

void Simulation::SmudgeDecoration(int x, int y, Particle &part)
{
	// The ring reads up to two pixels away in each direction without a bounds check of its own.
	if (x < UPDATE_MARGIN || x > XRES - 1 - UPDATE_MARGIN || y < UPDATE_MARGIN || y > YRES - 1 - UPDATE_MARGIN)
		return;
	int n = 0, sumA = 0, sumR = 0, sumG = 0, sumB = 0;
	for (auto [dx, dy] : smudgeRing) {
		const MapEntry entry = pmap[y + dy][x + dx];
		// Undecorated neighbours are left out of the count too, so they do not dilute the mean.
		if (!entry || !parts[SlotOf(entry)].dcolour)
			continue;
		const Channels c = Unpack(parts[SlotOf(entry)].dcolour);
		sumA += c.a;
		sumR += c.r;
		sumG += c.g;
		sumB += c.b;
		n++;
	}
	// With no decorated neighbour the particle keeps its colour, and the mean below never divides
	// by zero.
	if (!n)
		return;
	const auto mean = [n](int sum) { return float(sum) * byteToUnit / float(n); };
	// Neighbours averaging alpha 255 give 255 to a decorated particle but 252 to an undecorated
	// one.
	const int alpha =
	    part.dcolour ? Store(mean(sumA) * 255.0f + 0.5f) : Store((mean(sumA) - smudgeFade) * 255.0f + 0.5f);
	part.dcolour = Pack(alpha, Store(mean(sumR) * 255.0f + 0.5f), Store(mean(sumG) * 255.0f + 0.5f),
	                    Store(mean(sumB) * 255.0f + 0.5f));
}

void Simulation::DecoratePixel(int x, int y, int r, int g, int b, int a, int mode)
{
	Particle *part = DecoratedParticleAt(x, y);
	if (!part)
		return;
	const Channels old = Unpack(part->dcolour);
	// The blend modes use alpha as their strength: 255 gives 0.01, so adding a full channel raises
	// the old one by about 2.55 steps per pass.
	const float strength = float(a) * byteToUnit * 0.01f;
	switch (mode) {
	case DECO_DRAW:
		part->dcolour = Pack(a, r, g, b);
		break;
	case DECO_CLEAR:
		part->dcolour = 0;
		break;
	case DECO_ADD:
	case DECO_SUBTRACT:
	case DECO_MULTIPLY:
	case DECO_DIVIDE:
		// The old alpha stays, so blending onto an undecorated particle leaves its alpha at 0.
		part->dcolour = Pack(old.a, Blend(mode, old.r, r, strength), Blend(mode, old.g, g, strength),
		                     Blend(mode, old.b, b, strength));
		break;
	case DECO_SMUDGE:
		SmudgeDecoration(x, y, *part);
		break;
	default:
		break;
	}
}

void Simulation::DecorateBrush(int x, int y, int r, int g, int b, int a, int mode, Brush *brush)
{
	if (!brush)
		return;
	const BrushStamp stamp(*brush, x, y);
	const BrushWindow &window = stamp.Window();
	// An empty window has first beyond last, so the stamp's cells, which are null then, are not
	// read.
	for (int j = window.rows.first; j <= window.rows.last; j++)
		for (int i = window.columns.first; i <= window.columns.last; i++)
			if (stamp.Set(i, j))
				DecoratePixel(int(window.left + i), int(window.top + j), r, g, b, a, mode);
}

void Simulation::DecorateLine(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode, Brush *brush)
{
	if (!brush)
		return;
	// The reach covers the brush radius, so a line running outside the world still paints where
	// its brush overlaps the edge. Stamps can overlap, and the blend modes then act on the same
	// particle again.
	StepWorldLine(x1, y1, x2, y2, ThinBrush(brush), BrushReach(brush),
	              [&](int x, int y) { DecorateBrush(x, y, r, g, b, a, mode, brush); });
}

void Simulation::DecorateBox(int x1, int y1, int x2, int y2, int r, int g, int b, int a, int mode)
{
	// Corners may come in any order; a box from x = 3 to x = -5 covers columns 0 to 3.
	const Span xs = ClipSpan(std::min(x1, x2), std::max(x1, x2), XRES);
	const Span ys = ClipSpan(std::min(y1, y2), std::max(y1, y2), YRES);
	for (int y = ys.first; y <= ys.last; y++)
		for (int x = xs.first; x <= xs.last; x++)
			DecoratePixel(x, y, r, g, b, a, mode);
}

// The fill follows what was drawn in the last frame, not the particles: it spreads
// over pixels whose rendered colour is near the reference.
void Simulation::DecorateFill(const GraphicsContext &renderer, int x, int y, int r, int g, int b, int a, int refR,
                              int refG, int refB)
{
	if (!renderer.target || !InWorld(x, y))
		return;
	const unsigned int colour = Pack(a, r, g, b);
	const auto similar = [&](int px, int py) {
		// The frame has rows of WINDOWW pixels while the visit map has rows of XRES, so the two
		// indices must not be shared.
		const std::uint32_t pixel = renderer.target[py * WINDOWW + px];
		const int dr = int((pixel >> 16) & 0xFF) - refR, dg = int((pixel >> 8) & 0xFF) - refG,
		          db = int(pixel & 0xFF) - refB;
		// The differences are summed: 5 + 5 + 4 passes, but 15 in one channel alone does not.
		return std::abs(dr) + std::abs(dg) + std::abs(db) <= fillTolerance;
	};
	std::uint8_t *visited = ClearedVisitMap();
	const auto fresh = [&](int px, int py) { return !visited[py * XRES + px] && similar(px, py); };
	if (!similar(x, y))
		return;

	try {
		CoordStack stack(coordStack);
		stack.PushOrThrow(x, y);
		while (!stack.Empty()) {
			const CoordPoint start = stack.Pop();
			const int py = start.y;
			int x1 = start.x, x2 = start.x;
			while (x1 > 0 && fresh(x1 - 1, py))
				x1--;
			// The walk to the right may cross visited pixels; painting them again stores the same
			// colour.
			if (start.x <= XRES - 2 && !visited[py * XRES + x1 + 1])
				while (x2 < XRES - 1 && similar(x2 + 1, py))
					x2++;
			for (int px = x1; px <= x2; px++) {
				// Marked even where there is no particle, so the fill crosses empty gaps of a
				// similar colour and does not push a covered pixel again.
				visited[py * XRES + px] = 1;
				if (Particle *part = DecoratedParticleAt(px, py))
					part->dcolour = colour;
			}
			if (py > 0)
				for (int px = x1; px <= x2; px++)
					if (fresh(px, py - 1))
						stack.PushOrThrow(px, py - 1);
			if (py < YRES - 1)
				for (int px = x1; px <= x2; px++)
					if (fresh(px, py + 1))
						stack.PushOrThrow(px, py + 1);
		}
	} catch (const CoordStackOverflowException &overflow) {
		// Overflow ends the fill early, and the particles painted so far keep the new colour.
		std::cerr << overflow.what() << std::endl;
	}
}
