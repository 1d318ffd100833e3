/*
 * Draws the figure of a stickman or fighter into a raster, which may be one band of the picture.
 * DrawStickman gets the particle's record from FigureOf, settles one colour for the head and one
 * for the legs, then draws head, legs and boots in that order, so later parts cover earlier ones.
 * The head is placed around the particle's own pixel, while knees and feet come from the record
 * and are range-checked before use.
 */
#include "graphics/LineSteps.h"
#include "render/Appearance.h"
#include "render/Rounding.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace
{
struct Rgb
{
	int red, green, blue;
};

// The head of a figure that carries nothing usable: a pale blue.
constexpr Pixel emptyHanded = 0x8080FF;

// Leg points 0, 2, 4 and 6 of the record: knee 1, foot 1, knee 2, foot 2. Each point is
// its current x and y, then its previous ones.
struct LegPoint
{
	int x, y;
};
LegPoint LegPointOf(const StickmanRecord &record, int point)
{
	// Point 4, knee 2, is read from legPoints[8] and legPoints[9].
	return {SaturateToInt(record.legPoints[2 * point]), SaturateToInt(record.legPoints[2 * point + 1])};
}

// A leg point can hold anything a save wrote; one far outside the window is not drawn.
bool Reachable(LegPoint p)
{
	// Coordinates that saturated in LegPointOf fail this test too, which bounds how many pixels a
	// leg's line has to step through.
	constexpr int reach = 4 * WINDOWW;
	return p.x > -reach && p.x < reach && p.y > -reach && p.y < reach;
}
} // namespace

void Renderer::DrawOpaqueLine(Raster &out, int x1, int y1, int x2, int y2, int red, int green, int blue)
{
	const Pixel colour = PixelRGB(red, green, blue);
	// Clipping is done pixel by pixel, so a line with an end outside the window still shows its
	// visible part.
	ForEachLinePixel(x1, y1, x2, y2, [&](int x, int y) {
		if (x >= 0 && x < WINDOWW && y >= 0 && y < WINDOWH)
			StorePixel(out, x, y, colour);
	});
}

const StickmanRecord *Renderer::FigureOf(const Particle &part, int t) const
{
	if (t == PT_STKM)
		return &sim->player;
	if (t == PT_STKM2)
		return &sim->player2;
	// A fighter's tmp is its index into the fighters; one out of range gives no figure instead of
	// a read past the array.
	if (t == PT_FIGH && part.tmp >= 0 && part.tmp < MAX_FIGHTERS)
		return &sim->fighters[part.tmp];
	return nullptr;
}

bool Renderer::DrawStickman(Raster &out, const Particle &part, int t, int nx, int ny, Appearance &look) const
{
	const StickmanRecord *record = FigureOf(part, t);
	if (!record)
		return false;

	if (std::abs(cursorX - nx) <= 2 && std::abs(cursorY - ny) <= 2) {
		// Holds the longest int, the 11 characters of -2147483648, and the terminator.
		char life[12];
		std::snprintf(life, sizeof life, "%3d", part.life);
		// The fewer the digits, the further left the padded text starts: 8 pixels for 100, 10 for
		// 42, 12 for 7.
		const int shift = part.life > 99 ? 8 : part.life >= 10 ? 10 : 12;
		out.DrawTextRun(cursorX - shift, cursorY - 12, life, 255, 255, 255, 255);
	}

	Rgb head, legs;
	if (t == highlightedElement) {
		head = legs = {255, 0, 0};
	} else if (colourMode == COLOUR_HEAT) {
		head = legs = {look.colr, look.colg, look.colb};
	} else {
		const unsigned int carried = IsElementId(record->element) ? sim->elements[record->element].Colour : emptyHanded;
		head = {PixelRed(carried), PixelGreen(carried), PixelBlue(carried)};
		legs = t == PT_STKM2 ? Rgb{100, 100, 255} : Rgb{255, 255, 255};
	}
	// While another element is highlighted the figure is dimmed to a tenth, 255 becoming 25.
	if (highlightedElement && t != highlightedElement) {
		head = {head.red / 10, head.green / 10, head.blue / 10};
		legs = {legs.red / 10, legs.green / 10, legs.blue / 10};
	}
	// Hands the head's colour back to the caller. This must follow the heat case above, which
	// reads the same fields.
	look.colr = head.red, look.colg = head.green, look.colb = head.blue;

	auto headLine = [&](int x1, int y1, int x2, int y2) {
		DrawOpaqueLine(out, x1, y1, x2, y2, head.red, head.green, head.blue);
	};
	if (t == PT_FIGH) {
		headLine(nx, ny + 2, nx + 2, ny);
		headLine(nx + 2, ny, nx, ny - 2);
		headLine(nx, ny - 2, nx - 2, ny);
		headLine(nx - 2, ny, nx, ny + 2);
	} else {
		headLine(nx - 2, ny + 2, nx + 2, ny + 2);
		headLine(nx - 2, ny - 2, nx + 2, ny - 2);
		headLine(nx - 2, ny - 2, nx - 2, ny + 2);
		headLine(nx + 2, ny - 2, nx + 2, ny + 2);
	}

	const LegPoint hip{nx, ny + 3};
	const LegPoint knee1 = LegPointOf(*record, 0), foot1 = LegPointOf(*record, 2);
	const LegPoint knee2 = LegPointOf(*record, 4), foot2 = LegPointOf(*record, 6);
	auto legLine = [&](LegPoint from, LegPoint to) {
		// A knee out of reach drops both lines of its leg, a foot out of reach only the lower one.
		if (Reachable(from) && Reachable(to))
			DrawOpaqueLine(out, from.x, from.y, to.x, to.y, legs.red, legs.green, legs.blue);
	};
	legLine(hip, knee1);
	legLine(knee1, foot1);
	legLine(hip, knee2);
	legLine(knee2, foot2);

	if (record->hasRocketBoots) {
		if (Reachable(foot1))
			DrawRocketBoot(out, foot1.x, foot1.y, record->command & (STICKMAN_JUMP | STICKMAN_LEFT));
		if (Reachable(foot2))
			DrawRocketBoot(out, foot2.x, foot2.y, record->command & (STICKMAN_JUMP | STICKMAN_RIGHT));
	}
	return true;
}

void Renderer::DrawRocketBoot(Raster &out, int fx, int fy, bool thrusting) const
{
	// BlendPixel clips each pixel to the window; at alpha 255 it stores.
	const Pixel flame = thrusting ? 0x00FF00 : 0xFF0000;
	out.BlendPixel(fx, fy, PixelRed(flame), PixelGreen(flame), PixelBlue(flame), 255);
	for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
		out.BlendPixel(fx + dx, fy + dy, 255, 0, 255, 223);
	for (auto [dx, dy] : {std::pair{1, -1}, {-1, -1}, {1, 1}, {-1, 1}})
		out.BlendPixel(fx + dx, fy + dy, 255, 0, 255, 112);
}
