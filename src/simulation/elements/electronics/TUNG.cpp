#include "common/Random.h"
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/electronics/Electronics.h"

#include <algorithm>
#include <cmath>

// Tungsten melts in its own update, at the HighTemperature set here, so the record names no target.
Element_TUNG::Element_TUNG()
{
	Name = "TUNG";
	Colour = 0x505050;
	MakeElectronic(*this);
	Meltable = 1;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
	HighTemperature = 3695.0f;
	Description = "Tungsten. Brittle metal with a very high melting point.";
	Update = &Element_TUNG::update;
	Graphics = &Element_TUNG::graphics;
}

namespace
{
constexpr float oxidisingHeat = 2400.0f; // oxygen attacks tungsten above this

bool TouchesOxygen(const Simulation &sim, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>)
		if (TypeOf(sim.pmap[y + dy][x + dx]) == PT_O2)
			return true;
	return false;
}

// Tungsten is brittle: a sudden change of the pressure around it breaks it.
int BreakUnderPressureJump(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	self.pavg0 = self.pavg1;
	self.pavg1 = sim.pressure[y / CELL][x / CELL];
	// A pressure of no number (a save may hold one) is no jump.
	const float jump = self.pavg1 - self.pavg0;
	if (!(jump < -0.5f || jump > 0.5f))
		return 0;
	if (Retype(sim, i, x, y, PT_BRMT))
		self.ctype = PT_TUNG;
	return 1;
}

// Molten tungsten is nearly always lava; now and then it burns, or it bursts apart.
int Melt(Simulation &sim, int i, int x, int y, float meltingPoint, bool oxygen)
{
	Particle &self = sim.parts[i];
	if (Random() % 50 != 0) {
		if (Random() % 100 != 0) {
			if (Retype(sim, i, x, y, PT_LAVA))
				self.ctype = PT_TUNG;
		} else if (Retype(sim, i, x, y, PT_FIRE)) {
			self.life = Random() % 500;
		}
		return 1;
	}
	sim.pressure[y / CELL][x / CELL] += 50.0f;
	if (oxygen)
		self.temp = ClampTemperature(meltingPoint + 200.0f + float(Random() % 600));
	self.vx += float(Random() % 100 - 50);
	self.vy += float(Random() % 100 - 50);
	return 1;
}
} // namespace

int Element_TUNG::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	const float meltingPoint = sim.elements[PT_TUNG].HighTemperature;
	const bool oxygen = self.temp > oxidisingHeat && TouchesOxygen(sim, x, y);
	const bool melts = (self.temp > meltingPoint && Random() % 20 == 0) || oxygen;
	if (!melts)
		return BreakUnderPressureJump(sim, i, x, y);
	return Melt(sim, i, x, y, meltingPoint, oxygen);
}

// Glows from 1500 K below its melting point, brightest as it melts.
int Element_TUNG::graphics(GraphicsContext &gfx, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	constexpr double pi = 3.14159265358979323846;
	constexpr double glowRange = 1500.0;
	if (!gfx.sim)
		return 0;
	const double meltingPoint = gfx.sim->elements[PT_TUNG].HighTemperature;
	double a = (cpart.temp - (meltingPoint - glowRange)) * pi / glowRange - pi / 2;
	if (!(a > -pi / 2))
		return 0;
	a = std::min(a, pi / 2);
	const double s = std::sin(a) + 1;
	firer = int(258 * s);
	fireg = int(156 * s);
	fireb = int(112 * s);
	firea = 30;
	colr += firer;
	colg += fireg;
	colb += fireb;
	pixelMode |= FIRE_ADD;
	return 0;
}
