/*
 * Draws the modes that reach past a particle's own pixel: links, blobs, glows, blurs, fading
 * crosses, orbit dots and portal lines. The drawers take the raster, the particle's pixel and its
 * finished look, and change pixels but nothing in the renderer. Random draws come in as arguments,
 * so the same inputs give the same cross. CrossRowsReached relies on this: it repeats the crosses'
 * arithmetic without drawing, to tell beforehand how many rows they touch.
 */
#include "graphics/LineSteps.h"
#include "render/Appearance.h"
#include "render/Rounding.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int sides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int diagonals[4][2] = {{1, -1}, {-1, -1}, {1, 1}, {-1, 1}};

// A line whose end lies this far outside the window can only come from a raw field; its
// steps would take ages and none of them would show.
constexpr int reach = 4 * WINDOWW;

bool WithinReach(int x, int y)
{
	return x > -reach && x < reach && y > -reach && y < reach;
}

// The contrast line keeps to the world; drawn into a band, it keeps to the band's rows
// as well.
void DrawContrastLineInRows(Raster &out, int x1, int y1, int x2, int y2)
{
	const Raster::ClipRect rows = out.GetClipRect();
	ForEachLinePixel(x1, y1, x2, y2, [&](int x, int y) {
		if (InWorld(x, y) && y >= rows.Y && y < rows.Y + rows.Height) {
			Pixel &pixel = out.target[x + WINDOWW * y];
			// The new colour is worked out from the one already there, so the line must come after
			// whatever it is to contrast with.
			pixel = ContrastPixel(pixel);
		}
	});
}
} // namespace

void Renderer::DrawSoapLink(Raster &out, const Particle &part, int nx, int ny, const Appearance &look) const
{
	// Both low bits of ctype must be set before tmp counts as a slot: ctype 7 passes, 5 does not.
	// The range check comes before tmp indexes the particles.
	if ((part.ctype & 3) != 3 || part.tmp < 0 || part.tmp >= NPART)
		return;
	const Particle &linked = sim->parts[part.tmp];
	const int lx = ScreenCoord(linked.x);
	const int ly = ScreenCoord(linked.y);
	if (WithinReach(lx, ly))
		out.DrawLine(nx, ny, lx, ly, look.colr, look.colg, look.colb, look.cola);
}

void Renderer::DrawBlob(Raster &out, int nx, int ny, const Appearance &look) const
{
	// The centre is stored outright and would wipe out anything drawn on that pixel before.
	StorePixel(out, nx, ny, look.Colour());
	for (auto [dx, dy] : sides)
		out.BlendPixel(nx + dx, ny + dy, look.colr, look.colg, look.colb, 223);
	for (auto [dx, dy] : diagonals)
		out.BlendPixel(nx + dx, ny + dy, look.colr, look.colg, look.colb, 112);
}

void Renderer::DrawGlow(Raster &out, int nx, int ny, const Appearance &look) const
{
	// Integer division sets the steps: cola 255 gives 192, 96 and 5, and cola 100 gives 75, 37 and
	// 1. Below 51 the far alpha is 0.
	const int near = 192 * look.cola / 255;
	const int side = 96 * look.cola / 255;
	const int far = look.cola / 51;
	auto add = [&](int x, int y, int alpha) { out.AddPixel(x, y, look.colr, look.colg, look.colb, alpha); };
	add(nx, ny, near);
	for (auto [dx, dy] : sides)
		add(nx + dx, ny + dy, side);
	// The arms start beside the centre, so the four side pixels are added to twice, by side and by
	// far.
	for (int d = 1; d <= 5; d++) {
		add(nx, ny - d, far);
		add(nx, ny + d, far);
		add(nx - d, ny, far);
		add(nx + d, ny, far);
		// The sum limit cuts the corners of the square: at d = 5, e stops at 2. Each pair marks
		// one pixel in each quadrant.
		for (int e = 1; e <= 5 && d + e <= 7; e++) {
			add(nx + d, ny - e, far);
			add(nx - d, ny + e, far);
			add(nx + d, ny + e, far);
			add(nx - d, ny - e, far);
		}
	}
}

void Renderer::DrawBlur(Raster &out, int nx, int ny, const Appearance &look) const
{
	for (int dx = -3; dx <= 3; dx++)
		for (int dy = -3; dy <= 3; dy++) {
			// The bands overlap on purpose of the tests below: distance 0 blends 30, distance 1
			// blends 30 then 20, distance 2 blends 20 then 10, distance 3 blends 20, and the
			// corners beyond get nothing.
			const int distance = std::abs(dx) + std::abs(dy);
			auto blend = [&](int alpha) { out.BlendPixel(nx + dx, ny + dy, look.colr, look.colg, look.colb, alpha); };
			if (distance <= 1)
				blend(30);
			if (distance >= 1 && distance <= 3)
				blend(20);
			if (distance == 2)
				blend(10);
		}
}

void Renderer::DrawFadingCross(Raster &out, int nx, int ny, int first, float alpha, float decay,
                               const Appearance &look) const
{
	// The loop ends only because decay shrinks alpha, so decay must be below 1. Alpha 4 with decay
	// 0.5 draws at 4, 2 and 1, then stops at 0.5. With first = 0 the centre is added to four
	// times, once per arm.
	for (int d = first; alpha > 0.5f; d++) {
		const int a = SaturatedAlpha(alpha);
		out.AddPixel(nx + d, ny, look.colr, look.colg, look.colb, a);
		out.AddPixel(nx - d, ny, look.colr, look.colg, look.colb, a);
		out.AddPixel(nx, ny + d, look.colr, look.colg, look.colb, a);
		out.AddPixel(nx, ny - d, look.colr, look.colg, look.colb, a);
		alpha *= decay;
	}
}

namespace
{
float SparkStrength(const Particle &part, int chance)
{
	// A chance of 7 and a life of 10 give 47.
	return float(chance) + float(4.0 * part.life);
}

// A flare's brightness; its cross starts at the brightness, at most 255.
float FlareBrightness(const Particle &part, int chance)
{
	// A velocity of (1.5, -0.5) with a chance of 3 gives 2 * 17 + 3 = 37.
	return float((std::abs(double(part.vx)) + std::abs(double(part.vy))) * 17 + chance);
}

// The farthest arm pixel of a fading cross from distance first, -1 for none: the arms
// grow while the alpha, faded a step at a time, lasts, exactly as the cross is drawn.
int CrossReach(int first, float alpha, float decay)
{
	// From first 1, alpha 4 and decay 0.5, d stops at 4 and the answer is 3. A change to the loop
	// in DrawFadingCross must be made here too.
	int d = first;
	for (; alpha > 0.5f; d++)
		alpha *= decay;
	return d - 1;
}
} // namespace

void Renderer::DrawSpark(Raster &out, const Particle &part, int nx, int ny, const Appearance &look, int chance) const
{
	DrawFadingCross(out, nx, ny, 0, SparkStrength(part, chance), SparkDecay, look);
}

void Renderer::DrawFlare(Raster &out, const Particle &part, int nx, int ny, const Appearance &look, float decay,
                         int chance) const
{
	const float g = FlareBrightness(part, chance);
	const float strength = std::min(g, 255.0f);
	auto blend = [&](int x, int y, float alpha) {
		out.BlendPixel(x, y, look.colr, look.colg, look.colb, SaturatedAlpha(std::min(alpha, 255.0f)));
	};
	// The core uses the uncapped brightness and caps each product by itself: g = 70 passes 255,
	// 140 and 70. The cross then starts at distance 1, adding to the sides again but not to the
	// centre.
	blend(nx, ny, 4 * g);
	for (auto [dx, dy] : sides)
		blend(nx + dx, ny + dy, 2 * g);
	for (auto [dx, dy] : diagonals)
		blend(nx + dx, ny + dy, g);
	DrawFadingCross(out, nx, ny, 1, strength, decay, look);
}

int Renderer::CrossRowsReached(const Particle &part, const Appearance &look, const Chances &chances)
{
	int reach = 0;
	if (look.Has(PMODE_SPARK))
		reach = std::max(reach, CrossReach(0, SparkStrength(part, chances.spark), SparkDecay));
	const auto flare = [&](float decay, int chance) {
		const float strength = std::min(FlareBrightness(part, chance), 255.0f);
		// A flare reaches at least one row, since its sides and diagonals are blended even when
		// the cross has no arms.
		reach = std::max({reach, 1, CrossReach(1, strength, decay)});
	};
	if (look.Has(PMODE_FLARE))
		flare(FlareDecay, chances.flare);
	if (look.Has(PMODE_LFLARE))
		flare(LongFlareDecay, chances.longFlare);
	return reach;
}

void Renderer::DrawOrbitDots(Raster &out, const Particle &part, int nx, int ny, const Appearance &look,
                             int excludedType) const
{
	int distances[4], angles[4];
	Simulation::UnpackOrbitBytes(part.life, part.ctype, distances, angles);
	for (int r = 0; r < 4; r++) {
		const float distance = float(distances[r]) * 0.0625f;
		// The byte is an angle in units of 1.41 degrees.
		const float angle = float(angles[r] * 0.024609141870553557);
		// The offset is cut towards zero: a distance byte of 40 is 2.5 pixels, and at angle 0 it
		// lands 2 to the right.
		const int x = nx + int(std::cos(angle) * distance);
		const int y = ny + int(std::sin(angle) * distance);
		// The bounds are tested first because x and y index the particle map.
		if (x < 1 || x >= XRES || y < 1 || y >= YRES || TypeOf(sim->pmap[y][x]) == excludedType)
			continue;
		// Nearer dots are brighter: distance 40 is added at 215.
		out.AddPixel(x, y, look.colr, look.colg, look.colb, 255 - distances[r]);
	}
}

void Renderer::DrawPortalLinks(Raster &out, int i, const Particle &part, int t, int nx, int ny) const
{
	// Links show only for the particle under the cursor that the map names there, so others
	// stacked on the same pixel do not repeat them.
	if ((displayMode & DISPLAY_PERS) || cursorX != nx || cursorY != ny || SlotOf(sim->pmap[ny][nx]) != i)
		return;
	const int partner = t == PT_PRTI ? PT_PRTO : t == PT_PRTO ? PT_PRTI : t;
	// A channel spans 100 degrees, and only particles on equal channels are joined.
	auto channelOf = [](const Particle &p) { return SaturateToInt((p.temp - 73.15f) * 0.01f + 1.0f); };
	const int channel = channelOf(part);
	for (int j = 0; j <= sim->lastActiveIndex && j < NPART; j++) {
		const Particle &other = sim->parts[j];
		if (other.type != partner || channelOf(other) != channel)
			continue;
		const int ox = ScreenCoord(other.x);
		const int oy = ScreenCoord(other.y);
		if (WithinReach(ox, oy))
			DrawContrastLineInRows(out, cursorX, cursorY, ox, oy);
	}
}
