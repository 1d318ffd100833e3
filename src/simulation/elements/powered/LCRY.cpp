/*
 * Charge travels through touching crystals as a wave, driven by a four-state machine in tmp. The
 * update steps life towards dark or full and copies it to tmp2, which is what drawing reads. Each
 * state also flips neighbours at the opposite resting state, so the wave runs ahead of the fade.
 */
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Around.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/powered/Powered.h"

#include <cstdint>

// Liquid crystal changes shade when charged, and melts into broken glass.
Element_LCRY::Element_LCRY()
{
	Name = "LCRY";
	Colour = 0x505050;
	MakePoweredDevice(*this);
	HeatConduct = 251;
	HighTemperature = 1273.0f;
	HighTemperatureTransition = PT_BGLA;
	Description = "Liquid Crystal. Changes colour when charged. (PSCN Charges, NSCN Discharges)";
	Update = &Element_LCRY::update;
	Graphics = &Element_LCRY::graphics;
}

namespace
{
// tmp: the crystal's state. life: its brightness 0..10; tmp2 the brightness drawn.
constexpr int lcryOff = 0, lcryDimming = 1, lcryBrightening = 2, lcryLit = 3;
constexpr int lcryFullBrightness = 10;

// Dark or dimming crystals dim their lit neighbours; lit or brightening ones brighten
// their dark neighbours.
void PassState(Simulation &sim, int x, int y, int from, int to)
{
	const MapAround around(sim.pmap, x, y);
#pragma GCC unroll 8
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = around(dx, dy);
		// Only neighbours resting in the from state change, so a crystal halfway through a fade is
		// not turned round by this one.
		if (TypeOf(entry) == PT_LCRY && sim.parts[SlotOf(entry)].tmp == from)
			sim.parts[SlotOf(entry)].tmp = to;
	}
}
} // namespace

int Element_LCRY::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	switch (self.tmp) {
	case lcryDimming:
		if (self.life < 1)
			self.tmp = lcryOff;
		else {
			// Steps of two go 10, 8, 6, 4, 2, 0, and the next update sets lcryOff. An odd life of
			// 1 goes straight to 0 instead of below it.
			self.life = self.life == 1 ? 0 : self.life - 2;
			self.tmp2 = self.life;
		}
		[[fallthrough]];
	case lcryOff:
		PassState(sim, x, y, lcryLit, lcryDimming);
		break;
	case lcryBrightening:
		if (self.life > 9)
			self.tmp = lcryLit;
		else {
			// A life of 9 is stopped at 10, where adding two would overshoot full brightness.
			self.life = self.life == 9 ? lcryFullBrightness : self.life + 2;
			self.tmp2 = self.life;
		}
		[[fallthrough]];
	case lcryLit:
		PassState(sim, x, y, lcryOff, lcryBrightening);
		break;
	default:
		self.tmp = lcryOff;
		self.life = 0;
		break;
	}
	return 0;
}

namespace
{
bool ShowsDecoration(const GraphicsContext &gfx, unsigned int dcolour)
{
	const unsigned int alpha = dcolour >> 24;
	if (!gfx.decorations || !alpha)
		return false;
	const bool nearBlack =
	    alpha >= 250 && ((dcolour >> 16) & 0xFF) <= 5 && ((dcolour >> 8) & 0xFF) <= 5 && (dcolour & 0xFF) <= 5;
	return !gfx.blackDecorationsOnly || nearBlack;
}

// A decorated crystal shows its decoration, darker the dimmer it is.
int Dim(unsigned int channel, int brightness)
{
	// Brightness 9 or more leaves the channel whole, so the divisor is never below 1: a channel of
	// 200 at brightness 5 becomes 200 / 5 = 40. The 64-bit subtraction cannot overflow for a
	// hugely negative tmp2.
	return brightness <= 9 ? int(std::int64_t(channel) / (10 - std::int64_t(brightness))) : int(channel);
}
} // namespace

int Element_LCRY::graphics(GraphicsContext &gfx, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &, int &, int &, int &)
{
	if (ShowsDecoration(gfx, cpart.dcolour)) {
		colr = Dim((cpart.dcolour >> 16) & 0xFF, cpart.tmp2);
		colg = Dim((cpart.dcolour >> 8) & 0xFF, cpart.tmp2);
		colb = Dim(cpart.dcolour & 0xFF, cpart.tmp2);
	} else {
		// Shades run from 80 when dark to 180 when full; the lower cut keeps the multiplication
		// from overflowing.
		const int shade = 80 + 10 * Clamp(cpart.tmp2, -100, lcryFullBrightness);
		colr = shade;
		colg = shade;
		colb = shade;
	}
	pixelMode |= NO_DECO;
	return 0;
}
