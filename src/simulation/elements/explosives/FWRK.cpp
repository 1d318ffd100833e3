#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/explosives/Fireworks.h"
#include <algorithm>
#include <cmath>

namespace
{
// FWRK life: 0 waiting, then a flight that ends in a burst at 2 or 1. Longer lives
// are no flight.
constexpr int Waiting = 0;
constexpr int LongestFlight = 44;

bool Lights(const Particle &self, int surroundSpace)
{
	if (surroundSpace && self.temp > 400.0f && float(Random() % 100000) < self.temp * 0.025 + 9)
		return true;
	return self.ctype == 1;
}

// Shoots the firework away from the pull on it with a little wobble, if the first pixel
// that way lets it move.
void Launch(Simulation &sim, Particle &self, int x, int y)
{
	float gx, gy;
	firework::Pull(sim, x, y, sim.elements[PT_FWRK].Gravity, gx, gy);
	const float m = std::max(std::abs(gx), std::abs(gy));
	if (!(m > 0.0f))
		return;
	const int ax = SaturateToInt(x + 0.5 - gx / m), ay = SaturateToInt(y + 0.5 - gy / m);
	if (!sim.EvaluateMove(PT_FWRK, ax, ay))
		return;
	const float s = std::sqrt(gx * gx + gy * gy);
	const float w1 = float(Random() % 200 - 100);
	gx = float(gx + gx * 0.002 * w1);
	gy = float(gy + gy * 0.002 * w1);
	const float w2 = float(Random() % 200 - 100);
	gx = float(gx - gy * 0.005 * w2);
	gy = float(gy + 0.005 * w2 * gx);
	const int r = Random();
	self.ctype = 0;
	self.vx -= (15 / s) * gx;
	self.vy -= (15 / s) * gy;
	self.life = r % 10 + 18;
}

std::uint32_t RandomColour()
{
	const int r = Random() % 245 + 11;
	const int g = Random() % 245 + 11;
	const int b = Random() % 245 + 11;
	return std::uint32_t(r << 16 | g << 8 | b);
}
} // namespace

// The older firework: lit by heat or a neutron, it shoots away from gravity with a wobble
// and bursts into sparks of one random colour.
int Element_FWRK::update(Simulation &sim, int i, int x, int y, int surroundSpace, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (self.life == Waiting) {
		if (Lights(self, surroundSpace))
			Launch(sim, self, x, y);
		return 0;
	}
	if (self.life == 1 || self.life == 2)
		return firework::Burst(sim, i, x, y, RandomColour());
	if (self.life > LongestFlight)
		self.life = Waiting;
	return 0;
}

// The older fireworks, lit by heat or neutrons.
Element_FWRK::Element_FWRK()
{
	Name = "FWRK";
	Colour = 0x666666;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	Advection = 0.4f;
	AirDrag = 0.01f;
	AirLoss = 0.99f;
	Loss = 0.95f;
	Gravity = 0.4f;
	Hardness = 1;
	Weight = 97;
	HeatConduct = 100;
	Properties = TYPE_PART | PROP_LIFE_DEC;
	Description = "Original version of fireworks, activated by heat/neutrons.";
	Update = &Element_FWRK::update;
}
