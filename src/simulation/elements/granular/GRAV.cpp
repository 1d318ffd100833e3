/*
 * Builds a dust coloured by its motion. The update starts a flash on fast grains by setting life,
 * and the graphics routine mixes time-based waves by velocity, then adds a glow while life lasts.
 */
#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/Helpers.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/granular/Granular.h"
#include <algorithm>

// Dust whose colour follows its velocity; it ignores the air's drag.
Element_GRAV::Element_GRAV()
{
	Name = "GRAV";
	Colour = 0x202020;
	MakePowder(*this);
	Advection = 0.7f;
	Flammable = 10;
	Weight = 85;
	HeatConduct = 70;
	Properties = TYPE_PART | PROP_LIFE_DEC;
	Description = "Very light dust. Changes colour based on velocity.";
	Update = &Element_GRAV::update;
	Graphics = &Element_GRAV::graphics;
}

int Element_GRAV::update(Simulation &, int i, int, int, int, int, Particle *parts, ParticleMap &)
{
	Particle &p = parts[i];
	// Compares squared speed, so the threshold is a speed of about 0.32.
	if (p.vx * p.vx + p.vy * p.vy >= 0.1f) {
		// Drawn before life is tested, so a running flash does not change how random numbers are
		// used; life must reach 0 before another flash starts.
		const bool flash = OneIn(512);
		if (flash && p.life == 0)
			p.life = 48;
	}
	return 0;
}

namespace
{
// One step of the colouring: the channel plus a product, in single precision, truncated at once.
void AddScaled(int &channel, int wave, float speed)
{
	channel = SaturateToInt(float(channel) + float(wave) * speed);
}

// Falls from period / 2 to 0 and climbs back: with period 120, t = 0 gives 60, t = 60 gives 0 and
// t = 90 gives 30.
int Triangle(long long t, int period)
{
	const int v = int(t % period) - period / 2;
	return v < 0 ? -v : v;
}
} // namespace

int Element_GRAV::graphics(GraphicsContext &gfx, const Particle &cpart, int, int, int &pixelMode, int &cola, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	// Colours cycle with time; the direction of motion picks which phase each channel shows.
	const long long t = gfx.sim->frameCount;
	const int R = Triangle(t, 120), G = Triangle(t + 60, 120), B = Triangle(t + 120, 120);
	const int R2 = Triangle(t, 60), G2 = Triangle(t + 30, 60), B2 = Triangle(t + 60, 60);
	colr = colg = colb = 20;
	const float vx = cpart.vx, vy = cpart.vy;
	if (vx > 0) {
		AddScaled(colr, R, vx);
		AddScaled(colg, G, vx);
		AddScaled(colb, B, vx);
	}
	if (vy > 0) {
		AddScaled(colr, G, vy);
		AddScaled(colg, B, vy);
		AddScaled(colb, R, vy);
	}
	// Waves are negated because the speed is negative, so channels still brighten: B = 40 at vx =
	// -0.5 adds 20.
	if (vx < 0) {
		AddScaled(colr, -B, vx);
		AddScaled(colg, -R, vx);
		AddScaled(colb, -G, vx);
	}
	// Upward motion uses the waves of half the period and half the height.
	if (vy < 0) {
		AddScaled(colr, -R2, vy);
		AddScaled(colg, -G2, vy);
		AddScaled(colb, -B2, vy);
	}
	if (cpart.life) {
		pixelMode = int(FIRE_ADD | PMODE_ADD | PMODE_FLARE | PMODE_GLOW);
		firer = std::min(SaturateToInt(3.0 * colr), 255);
		fireg = std::min(SaturateToInt(3.0 * colg), 255);
		fireb = std::min(SaturateToInt(3.0 * colb), 255);
		// A new flash has life 48, giving 4 * 48 + 60 = 252.
		firea = cola = SaturateToInt(4.0 * cpart.life + 60);
	} else {
		pixelMode = int(PMODE_ADD);
	}
	return 0;
}
