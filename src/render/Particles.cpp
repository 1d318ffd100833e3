/*
 * Works out how each particle looks this frame, draws it and feeds the fire grid. StartParticles
 * lays the grid and finds the plain elements, then has the pass gathered on the frame's thread,
 * shared out at once, or drawn in turn. Drawn in turn, a particle goes through WorkOutAppearance,
 * DrawChances, DrawParticle and AccumulateFire, in that order, because each later step reads the
 * finished look. The graphics cache links particles and frames: an answer stored for one particle
 * serves later ones of its element, and decides which elements are plain when the next pass
 * starts.
 */
#include "common/Random.h"
#include "render/DrawnParticles.h"
#include "render/Rounding.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
// Colour modes that change the colour and the pixel mode, and what they leave of glows.
void SoftenForColourMode(Renderer::Appearance &look)
{
	// The first case that fits wins. It runs after ApplyFallbacks has masked the modes, so the
	// blur or flat pixel set here is drawn even if the render mode lacks it.
	if (look.Has(FIREMODE | PMODE_GLOW)) {
		look.pixelMode &= ~int(FIREMODE | PMODE_GLOW);
		// Blend or add alone is left as it is; only the two together become a flat pixel.
		look.pixelMode |= PMODE_BLUR;
	} else if ((look.pixelMode & int(PMODE_BLEND | PMODE_ADD)) == int(PMODE_BLEND | PMODE_ADD)) {
		look.pixelMode &= ~int(PMODE_BLEND | PMODE_ADD);
		look.pixelMode |= PMODE_FLAT;
	} else if (look.pixelMode == 0) {
		look.pixelMode = PMODE_FLAT;
	}
}

int Clamped(int value)
{
	return value < 0 ? 0 : value > 255 ? 255 : value;
}

// (w·channel + v·decoration) >> 8 with w = 255 - alpha and v = alpha + 1: an opaque
// decoration gives exactly its own colour. A graphics routine may answer any channel,
// so the sum is taken wide; shifted back, it fits an int again.
int Decorated(int channel, int decoration, int alpha)
{
	// Channel 200 under decoration 100 at alpha 128 gives (127 * 200 + 129 * 100) >> 8 = 149.
	return int(((255 - alpha) * std::int64_t(channel) + (alpha + 1) * std::int64_t(decoration)) >> 8);
}

void BlendFireCell(std::uint8_t &cell, int fire, int alpha)
{
	// Fire and alpha must be within 0..255, and then the result is at most 254 and fits the byte.
	// The weights sum to 255 but are divided by 256, so a cell of 100 blended with fire 100 at
	// alpha 127 drops to 99.
	cell = std::uint8_t((alpha * fire + (255 - alpha) * cell) >> 8);
}

void AddFireCell(std::uint8_t &cell, int fire, int alpha)
{
	// The sum is taken as an int so that it can be capped instead of wrapping: fire 255 at alpha
	// 31 adds 30, and a cell of 240 stops at 255.
	const int sum = ((alpha * fire) >> 8) + cell;
	cell = std::uint8_t(sum > 255 ? 255 : sum);
}
} // namespace

void Renderer::RenderParticles()
{
	if (!sim)
		return;
	// An unshared pass has already been drawn in turn when this returns, so only a shared one is
	// left to finish.
	StartParticles({});
	if (particlesShared)
		FinishSharedPass(*this);
}

void Renderer::StartParticles(FrameStartWay way)
{
	// The grid goes down first so that particles cover it, and the plain elements must be known
	// before any particle is sorted into plain or worked.
	DrawGrid();
	FindPlainElements();
	if (way.gatherBesideInterface && PrepareSharedPass(way.besideStep)) {
		// The gather goes on after this method returns; gatherPending records that it is still
		// owed, and particlesShared is not decided on this path.
		frameThread.Start([this] { GatherSharedPass(); });
		gatherPending = true;
		return;
	}
	particlesShared = StartSharedPass(way.besideStep);
	if (!particlesShared)
		DrawParticlesInTurn();
}

void Renderer::DrawParticlesInTurn()
{
	int plain = 0, worked = 0;
	// The end is exclusive, hence the + 1, and is capped at the size of the particle array.
	ForEachDrawnParticle(
	    0, std::min(sim->lastActiveIndex + 1, NPART),
	    [this, &plain](int nx, int ny, Pixel colour) {
		    StorePixel(nx, ny, colour);
		    plain++;
	    },
	    [this, &worked](int i, const Particle &part, int t, int nx, int ny) {
		    Appearance look;
		    // This pass runs on one thread, so it may write to the graphics cache.
		    WorkOutAppearance(i, part, t, nx, ny, true, look);
		    const Chances chances = DrawChances(part, t, look);
		    // False means a stickman mode without its figure; such a particle leaves no fire
		    // either, though it still counts as worked.
		    if (DrawParticle(*this, i, part, t, nx, ny, look, chances))
			    AccumulateFire(nx, ny, look);
		    worked++;
	    });
	lastDrawnParticles = plain + worked;
	lastWorkedParticles = worked;
}

// Returns false only when the answer belongs in the cache and mayCache forbids storing it. The
// look is then half done and must not be drawn; the particle has to be worked out again where the
// cache may be written.
bool Renderer::WorkOutAppearance(int i, const Particle &part, int t, int nx, int ny, bool mayCache, Appearance &look)
{
	StartingAppearance(part, t, look);
	if (AskGraphics(i, part, t, nx, ny, look)) {
		if (!mayCache)
			return false;
		// Stored before the steps below, so the cache holds the element's own answer and nothing
		// of this particle's heat or decoration, nor of the current modes.
		CacheAnswer(t, look);
	}
	const bool addsFire = look.Has(FIRE_ADD);
	// The order counts. The fallbacks mask the modes before a colour mode may put in its own, and
	// the highlight follows the decoration so that the sought element ends up red whatever it was
	// painted.
	ApplyHotGlow(part, t, look);
	ApplyFallbacks(addsFire, look);
	ApplyColourMode(part, t, look);
	ApplyDecoration(look);
	ApplyHighlight(t, look);
	ApplyHeatGradient(part, look);
	DropIdleDebugLines(look);
	// The steps above may leave channels outside a byte; the fire cells and the packed look of a
	// shared pass need 0..255.
	look.colr = Clamped(look.colr), look.colg = Clamped(look.colg), look.colb = Clamped(look.colb);
	look.cola = Clamped(look.cola);
	look.firer = Clamped(look.firer), look.fireg = Clamped(look.fireg), look.fireb = Clamped(look.fireb);
	look.firea = Clamped(look.firea);
	return true;
}

void Renderer::FindPlainElements()
{
	// Most particles are a cached flat pixel: then, unless a colour mode, the find mode,
	// blobs, a hot glow or a decoration changes it, every step after the cache leaves
	// the colour as it is and draws one stored pixel, so the pass may store it at once.
	// Metals glow only near their melting point, so a cold one takes this path too.
	const bool plainFrame =
	    (renderMode & PMODE_FLAT) && !(renderMode & PMODE_BLOB) && colourMode == COLOUR_DEFAULT && !highlightedElement;
	for (int t = 0; t < PT_NUM; t++) {
		const GraphicsCacheEntry &cached = graphicsCache[t];
		auto inRange = [](int channel) { return channel >= 0 && channel <= 255; };
		// Fire must be zero because a plain pixel never goes through AccumulateFire. An element
		// first cached during a pass becomes plain only when this runs again.
		plainElement[t] = plainFrame && cached.valid && cached.pixel_mode == int(PMODE_FLAT) && !cached.firea &&
		                  inRange(cached.colr) && inRange(cached.colg) && inRange(cached.colb);
		const Element &element = sim->elements[t];
		// The same threshold as in ApplyHotGlow: a HighTemperature of 1000 glows above 200.
		// Infinity keeps the others from ever passing it.
		hotGlowFrom[t] = element.Properties & PROP_HOT_GLOW ? element.HighTemperature - 800.0f
		                                                    : std::numeric_limits<float>::infinity();
		plainColour[t] = plainElement[t] ? PixelRGB(cached.colr, cached.colg, cached.colb) : 0;
	}
}

void Renderer::DrawGrid()
{
	// This also keeps zero out of the remainder and a step of zero or less out of the column loop.
	if (gridSize <= 0)
		return;
	// Scripts may set any pitch, so it is kept in 64 bits; only the lines are visited.
	const std::int64_t pitch = std::int64_t(CELL) * gridSize;
	for (int y = 0; y < YRES; y++) {
		// A grid row is blended whole and the other rows only at the columns, so a crossing is
		// blended once and is no brighter than the lines.
		if (y % pitch == 0) {
			for (int x = 0; x < XRES; x++)
				BlendPixel(x, y, 100, 100, 100, 80);
		} else {
			for (std::int64_t x = 0; x < XRES; x += pitch)
				BlendPixel(int(x), y, 100, 100, 100, 80);
		}
	}
}

void Renderer::StartingAppearance(const Particle &part, int t, Appearance &look) const
{
	const unsigned int colour = sim->elements[t].Colour;
	look.pixelMode = PMODE_FLAT;
	look.cola = 255;
	look.colr = PixelRed(colour);
	look.colg = PixelGreen(colour);
	look.colb = PixelBlue(colour);
	// With no fire alpha to start from, an element gives fire only if its routine or cached answer
	// sets it.
	look.firea = look.firer = look.fireg = look.fireb = 0;
	look.deca = int(part.dcolour >> 24);
	look.decr = PixelRed(part.dcolour);
	look.decg = PixelGreen(part.dcolour);
	look.decb = PixelBlue(part.dcolour);
	if (decorations && blackDecorationsOnly) {
		// Near black counts as black: 5 in every channel at alpha 250 becomes opaque pure black,
		// while a single channel of 6 drops the decoration.
		if (look.decr > 5 || look.decg > 5 || look.decb > 5 || look.deca < 250)
			look.deca = 0;
		else
			look.deca = 255, look.decr = look.decg = look.decb = 0;
	}
}

// Returns true when the look is the same for the whole element and may be cached, false when it is
// already cached or holds for this particle only. The decoration fields are left alone on every
// path.
bool Renderer::AskGraphics(int i, const Particle &part, int t, int nx, int ny, Appearance &look)
{
	const GraphicsCacheEntry &cached = graphicsCache[t];
	if (cached.valid) {
		look.pixelMode = cached.pixel_mode;
		look.cola = cached.cola, look.colr = cached.colr, look.colg = cached.colg, look.colb = cached.colb;
		look.firea = cached.firea, look.firer = cached.firer, look.fireg = cached.fireg, look.fireb = cached.fireb;
		return false;
	}
	// Not reported as cacheable, since no routine was asked: a stored flat look would outlast this
	// colour mode. ApplyColourMode sets the final look.
	if (colourMode & COLOUR_BASC)
		return false;
	// Without a routine the element is drawn as a flat pixel of its colour.
	const ElementGraphicsFn graphics = sim->elements[t].Graphics;
	if (!graphics)
		return true;
	// The script hook is used only if it exists and this element is marked for it; it also gets
	// the slot number.
	const int result = scriptElementGraphics && scriptGraphics[t]
	                       ? scriptElementGraphics(*this, part, nx, ny, look.pixelMode, look.cola, look.colr, look.colg,
	                                               look.colb, look.firea, look.firer, look.fireg, look.fireb, i)
	                       : graphics(*this, part, nx, ny, look.pixelMode, look.cola, look.colr, look.colg, look.colb,
	                                  look.firea, look.firer, look.fireg, look.fireb);
	return result != 0;
}

void Renderer::CacheAnswer(int t, const Appearance &look)
{
	graphicsCache[t] = {1,         look.pixelMode, look.cola,  look.colr,  look.colg,
	                    look.colb, look.firea,     look.firer, look.fireg, look.fireb};
}

void Renderer::ApplyHotGlow(const Particle &part, int t, Appearance &look) const
{
	const Element &element = sim->elements[t];
	const float high = element.HighTemperature;
	// Written as a negated test, so a temperature that is not a number gets no glow.
	if (!(element.Properties & PROP_HOT_GLOW) || !(part.temp > high - 800.0f))
		return;
	const float g = float(3.1415 / double(high + 800.0f));
	// c climbs from 0 to 800 over the 800 degrees below HighTemperature and then stays there. For
	// a HighTemperature of 1000 and a temperature of 600, c is 400, q about 0.70, and red gains
	// about 145.
	const float c = part.temp > high ? 800.0f : float(SaturateToInt(800.0f + part.temp - high));
	const double q = c * g;
	look.colr = SaturateToInt(look.colr + std::sin(q) * 226);
	look.colg = SaturateToInt(look.colg + std::sin(4.55 * q + 3.14) * 34);
	look.colb = SaturateToInt(look.colb + std::sin(2.22 * q + 3.14) * 64);
}

void Renderer::ApplyFallbacks(bool addsFire, Appearance &look) const
{
	// A mode that this renderer does not draw degrades to one it does, then every mode
	// it does not draw is dropped.
	const int modes = int(renderMode);
	// Each fallback may set a mode that a later test replaces in turn, so the tests must keep this
	// order. With only flat and blend on, added fire becomes glow, glow becomes blend, and the
	// mask at the end leaves the blend.
	if (addsFire && !(modes & FIRE_ADD))
		look.pixelMode |= PMODE_GLOW;
	if (look.Has(FIRE_BLEND) && !(modes & FIRE_BLEND))
		look.pixelMode |= PMODE_BLUR;
	if (look.Has(PMODE_BLUR) && !(modes & PMODE_BLUR))
		look.pixelMode |= PMODE_FLAT;
	if (look.Has(PMODE_GLOW) && !(modes & PMODE_GLOW))
		look.pixelMode |= PMODE_BLEND;
	if (modes & PMODE_BLOB)
		look.pixelMode |= PMODE_BLOB;
	look.pixelMode &= modes;
}

void Renderer::ApplyColourMode(const Particle &part, int t, Appearance &look) const
{
	// Only one of these applies: heat goes before life, and life before basic colours.
	if (colourMode & COLOUR_HEAT) {
		const HeatColour heat = HeatColourOf(part.temp);
		look.colr = look.firer = heat.red;
		look.colg = look.fireg = heat.green;
		look.colb = look.fireb = heat.blue;
		look.cola = look.firea = 255;
		SoftenForColourMode(look);
	} else if (colourMode & COLOUR_LIFE) {
		// The root slows the colour cycle for long lives: life 100 gives q = 10 and a grey of
		// about 52. Negative lives take the first branch and never reach the root.
		const int q = part.life < 5 ? part.life : SaturateToInt(std::sqrt(double(float(part.life))));
		look.colr = look.colg = look.colb = SaturateToInt(std::sin(double(float(q) * 0.4f)) * 100 + 128);
		look.cola = 255;
		SoftenForColourMode(look);
	} else if (colourMode & COLOUR_BASC) {
		const unsigned int colour = sim->elements[t].Colour;
		look.pixelMode = PMODE_FLAT;
		look.colr = PixelRed(colour);
		look.colg = PixelGreen(colour);
		look.colb = PixelBlue(colour);
	}
}

void Renderer::ApplyDecoration(Appearance &look) const
{
	if ((colourMode != COLOUR_DEFAULT && colourMode != COLOUR_GRAD) || !decorations || !look.deca)
		return;
	// The two tests are independent: NO_DECO shields the body's colour but not the fire's, which
	// is tinted only with DECO_FIRE.
	if (!look.Has(NO_DECO)) {
		look.colr = Decorated(look.colr, look.decr, look.deca);
		look.colg = Decorated(look.colg, look.decg, look.deca);
		look.colb = Decorated(look.colb, look.decb, look.deca);
	}
	if (look.Has(DECO_FIRE)) {
		look.firer = Decorated(look.firer, look.decr, look.deca);
		look.fireg = Decorated(look.fireg, look.decg, look.deca);
		look.fireb = Decorated(look.fireb, look.decb, look.deca);
	}
}

void Renderer::ApplyHighlight(int t, Appearance &look) const
{
	if (!highlightedElement)
		return;
	if (t == highlightedElement) {
		look.colr = look.firer = 255;
		look.colg = look.colb = look.fireg = look.fireb = 0;
		return;
	}
	// Everything else is dimmed rather than hidden: a channel of 200 falls to 20, and a fire
	// channel of 100 to 20.
	look.colr /= 10, look.colg /= 10, look.colb /= 10;
	look.firer /= 5, look.fireg /= 5, look.fireb /= 5;
}

// Portals' and wifi's debug lines are drawn in debug mode only. Without it the look has
// none, so the shared pass leaves them out: their particles then reach only their own
// rows, and their drawing reads nothing of the world or the cursor.
void Renderer::DropIdleDebugLines(Appearance &look) const
{
	if (!debugMode)
		look.pixelMode &= ~int(EFFECT_DBGLINES);
}

void Renderer::ApplyHeatGradient(const Particle &part, Appearance &look) const
{
	if (!(colourMode & COLOUR_GRAD))
		return;
	// The tint swings by at most 16 either way and repeats about every 126 degrees.
	const int q = SaturateToInt(part.temp - 40.0f);
	const double s = std::sin(double(float(q) * 0.05f));
	look.colr = SaturateToInt(look.colr + 16 * s);
	look.colg = SaturateToInt(look.colg + 16 * s);
	look.colb = SaturateToInt(look.colb + 16 * s);
	if (look.Has(FIREMODE | PMODE_GLOW)) {
		look.pixelMode &= ~int(FIREMODE | PMODE_GLOW);
		look.pixelMode |= PMODE_BLUR;
	}
}

Renderer::Chances Renderer::DrawChances(const Particle &part, int t, const Appearance &look) const
{
	// A stickman mode without its figure ends the drawing before any draw is taken.
	Chances chances;
	if (look.Has(PSPEC_STICKMAN) && !FigureOf(part, t))
		return chances;
	// A number is taken only for a mode that is on, in this fixed order; an extra or reordered
	// draw would change what later callers get from the generator.
	if (look.Has(PMODE_SPARK))
		chances.spark = Random() % 20;
	if (look.Has(PMODE_FLARE))
		chances.flare = Random() % 20;
	if (look.Has(PMODE_LFLARE))
		chances.longFlare = Random() % 20;
	return chances;
}

void Renderer::StorePixel(Raster &out, int x, int y, Pixel colour)
{
	// Only the rows are tested, so x must already lie inside the window. The index counts from the
	// top of the whole target, even for a band.
	const ClipRect band = out.GetClipRect();
	if (y >= band.Y && y < band.Y + band.Height)
		out.target[x + WINDOWW * y] = colour;
}

bool Renderer::DrawParticle(Raster &out, int i, const Particle &part, int t, int nx, int ny, Appearance &look,
                            const Chances &chances) const
{
	// The link goes first so that the particle's own pixel covers its end.
	if (look.Has(EFFECT_LINES) && t == PT_SOAP)
		DrawSoapLink(out, part, nx, ny, look);
	if (look.Has(PSPEC_STICKMAN) && !DrawStickman(out, part, t, nx, ny, look))
		return false;
	// Flat must come before the blending and adding modes, since it overwrites the pixel they
	// build on.
	if (look.Has(PMODE_FLAT))
		StorePixel(out, nx, ny, look.Colour());
	if (look.Has(PMODE_BLEND))
		out.BlendPixel(nx, ny, look.colr, look.colg, look.colb, look.cola);
	if (look.Has(PMODE_ADD))
		out.AddPixel(nx, ny, look.colr, look.colg, look.colb, look.cola);
	if (look.Has(PMODE_BLOB))
		DrawBlob(out, nx, ny, look);
	if (look.Has(PMODE_GLOW))
		DrawGlow(out, nx, ny, look);
	if (look.Has(PMODE_BLUR))
		DrawBlur(out, nx, ny, look);
	if (look.Has(PMODE_SPARK))
		DrawSpark(out, part, nx, ny, look, chances.spark);
	if (look.Has(PMODE_FLARE))
		DrawFlare(out, part, nx, ny, look, FlareDecay, chances.flare);
	if (look.Has(PMODE_LFLARE))
		DrawFlare(out, part, nx, ny, look, LongFlareDecay, chances.longFlare);
	if (look.Has(EFFECT_GRAVIN))
		DrawOrbitDots(out, part, nx, ny, look, PT_PRTI);
	if (look.Has(EFFECT_GRAVOUT))
		DrawOrbitDots(out, part, nx, ny, look, PT_PRTO);
	if (look.Has(EFFECT_DBGLINES))
		DrawPortalLinks(out, i, part, t, nx, ny);
	return true;
}

void Renderer::AccumulateFire(int nx, int ny, const Appearance &look)
{
	int alpha = look.firea;
	if (!alpha)
		return;
	// One cell serves a square of CELL by CELL pixels, so its particles mix into it one after
	// another and the result depends on their order.
	std::uint8_t &red = fireRed[ny / CELL][nx / CELL];
	std::uint8_t &green = fireGreen[ny / CELL][nx / CELL];
	std::uint8_t &blue = fireBlue[ny / CELL][nx / CELL];
	auto mix = [&](void (*into)(std::uint8_t &, int, int)) {
		into(red, look.firer, alpha);
		into(green, look.fireg, alpha);
		into(blue, look.fireb, alpha);
	};
	// The divisions cascade: blending and adding together add at a sixteenth.
	if (look.Has(FIRE_BLEND)) {
		// With all three modes, a fire alpha of 255 blends at 127, adds at 15 and blends softly at
		// 3; adding alone would use 31.
		alpha /= 2;
		mix(BlendFireCell);
		if (!alpha)
			return;
	}
	if (look.Has(FIRE_ADD)) {
		alpha /= 8;
		mix(AddFireCell);
		if (!alpha)
			return;
	}
	if (look.Has(FIRE_SOFT)) {
		alpha /= 4;
		mix(BlendFireCell);
	}
}
