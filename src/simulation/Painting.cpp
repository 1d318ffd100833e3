#include "simulation/EditShapes.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <algorithm>
#include <cstdint>
#include <optional>

// Painting particles: the point rule and the shapes built on it. A packed argument c
// holds the element in its low byte and the value handed to creation in c >> 8.

namespace
{
constexpr int ElementOf(int c)
{
	return c & 0xFF;
}

constexpr int ValueOf(int c)
{
	return c >> 8;
}

constexpr int Pack(int type, int value)
{
	return (value << 8) | type;
}

// Lightning's power comes from the brush size; its cooldown keeps a drag from painting
// a bolt every frame.
constexpr int maxLightningPower = 55;
// A Tesla coil's size comes from the brush size too; painted one pixel at a time it is 7.
constexpr int maxTeslaSize = 300;
constexpr int pointTeslaSize = 7;

int TeslaSize(ui::Point radius)
{
	return int(std::min<std::int64_t>(4 * (std::int64_t(radius.X) + radius.Y) + pointTeslaSize, maxTeslaSize));
}

// The power of a bolt painted with a brush reaching rx + ry, which starts a cooldown of a
// quarter of that power in frames; none while the last bolt is still cooling down. A
// reach below zero is a (weak) bolt all the same.
std::optional<int> TakeLightningPower(Simulation &sim, int reach)
{
	if (sim.frameCount < sim.lightningCooldownFrame)
		return std::nullopt;
	const int power = std::min(reach, maxLightningPower);
	sim.lightningCooldownFrame = sim.frameCount + power / 4;
	return power;
}
} // namespace

bool Simulation::HoldsReplaceType(int x, int y) const
{
	return !replaceType || TypeOf(pmap[y][x]) == replaceType || TypeOf(photons[y][x]) == replaceType;
}

int Simulation::CreateParticleWithFlags(int x, int y, int c, int flags)
{
	const bool replacing = flags & REPLACE_MODE;
	// Only nothing at all erases. An element of 0 with a value goes to creation, which
	// makes no particle of type 0.
	if (c == 0 && !replacing) {
		KillParticleAt(x, y);
		return 0;
	}
	if ((flags & (REPLACE_MODE | SPECIFIC_DELETE)) == SPECIFIC_DELETE) {
		if (InWorld(x, y) && HoldsReplaceType(x, y))
			KillParticleAt(x, y);
		return 0;
	}
	if (!replacing)
		return CreateParticle(PLACE_BRUSH, x, y, ElementOf(c), ValueOf(c)) == -1;
	if (!InWorld(x, y) || !HoldsReplaceType(x, y) || !pmap[y][x])
		return 0;
	KillParticleAt(x, y);
	if (ElementOf(c))
		CreateParticle(PLACE_BRUSH, x, y, ElementOf(c), ValueOf(c));
	return 0;
}

int Simulation::PaintParticlePoint(int x, int y, int c, int flags)
{
	if (flags == -1)
		flags = replaceFlags;
	if (c == PT_LIGH) {
		if (frameCount < lightningCooldownFrame)
			return 1;
		lightningCooldownFrame = frameCount;
	}
	if (c == PT_TESC)
		c = Pack(PT_TESC, pointTeslaSize);
	return CreateParticleWithFlags(x, y, c, flags) ? 0 : 1;
}

int Simulation::PaintParticles(int x, int y, int c, Brush *brush, int flags)
{
	if (flags == -1)
		flags = replaceFlags;
	if (!brush)
		return 0;
	const ui::Point radius = brush->GetRadius();
	if (c == PT_LIGH) {
		const std::optional<int> power = TakeLightningPower(*this, radius.X + radius.Y);
		return power ? CreateParticleWithFlags(x, y, Pack(PT_LIGH, *power), flags) : 1;
	}
	if (c == PT_TESC)
		c = Pack(PT_TESC, TeslaSize(radius));
	// Bottom row first, as the game has always stamped.
	const BrushStamp stamp(*brush, x, y);
	const BrushWindow &window = stamp.Window();
	for (int j = window.rows.last; j >= window.rows.first; j--)
		for (int i = window.columns.first; i <= window.columns.last; i++)
			if (stamp.Set(i, j))
				CreateParticleWithFlags(int(window.left + i), int(window.top + j), c, flags);
	return 0;
}

int Simulation::PaintParticleLine(int x1, int y1, int x2, int y2, int c, Brush *brush, int flags)
{
	if (!brush)
		return 0;
	int result = 0;
	StepWorldLine(x1, y1, x2, y2, ThinBrush(brush), BrushReach(brush),
	              [&](int x, int y) { result = PaintParticles(x, y, c, brush, flags); });
	return result;
}

void Simulation::PaintParticleBox(int x1, int y1, int x2, int y2, int c, int flags)
{
	// Points outside the world would only be refused one by one.
	const Span xs = ClipSpan(std::min(x1, x2), std::max(x1, x2), XRES);
	const Span ys = ClipSpan(std::min(y1, y2), std::max(y1, y2), YRES);
	for (int y = ys.last; y >= ys.first; y--)
		for (int x = xs.first; x <= xs.last; x++)
			PaintParticlePoint(x, y, c, flags);
}

int Simulation::PaintParticlesRect(int x, int y, int rx, int ry, int c, int flags)
{
	if (flags == -1)
		flags = replaceFlags;
	if (c == PT_LIGH) {
		const std::optional<int> power = TakeLightningPower(*this, rx + ry);
		if (!power)
			return 1;
		c = Pack(PT_LIGH, *power);
		rx = ry = 0;
	}
	if (c == PT_TESC)
		c = Pack(PT_TESC, TeslaSize({rx, ry}));
	if (ry < 0)
		return 1;
	const std::int64_t left = std::int64_t(x) - rx, right = std::int64_t(x) + rx;
	const std::int64_t top = std::int64_t(y) - ry, bottom = std::int64_t(y) + ry;
	const Span xs = ClipSpan(left, right, XRES), ys = ClipSpan(top, bottom, YRES);
	// A plain creation outside the world fails; the clipped points still count. Any value
	// but 0 is a creation, element 0 with a value too.
	const bool createsPlainly = c != 0 && !(flags & REPLACE_MODE) && !(flags & SPECIFIC_DELETE);
	const bool clipped =
	    left <= right && (xs.first != left || xs.last != right || ys.first != top || ys.last != bottom);
	bool failed = createsPlainly && clipped;
	for (int py = ys.first; py <= ys.last; py++)
		for (int px = xs.first; px <= xs.last; px++)
			if (CreateParticleWithFlags(px, py, c, flags))
				failed = true;
	return failed ? 0 : 1;
}

void Simulation::DrawThinLine(int x1, int y1, int x2, int y2, int c)
{
	StepWorldLine(x1, y1, x2, y2, true, 0,
	              [&](int x, int y) { CreateParticle(PLACE_PLAIN, x, y, ElementOf(c), ValueOf(c)); });
}
