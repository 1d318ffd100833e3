#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/explosives/FireworkColours.h"
#include "simulation/elements/explosives/Fireworks.h"

namespace
{
// FIRW tmp.
constexpr int Waiting = 0;
constexpr int Flying = 1;
constexpr int Bursting = 2;

bool LightsFirework(int type)
{
	return type == PT_FIRE || type == PT_THDR || type == PT_PLSM;
}

bool TouchesFlame(const ParticleMap &pmap, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>)
		if (LightsFirework(TypeOf(pmap[y + dy][x + dx])))
			return true;
	return false;
}

// Shoots the firework away from the pull on it, to burst some 20 to 30 frames later.
void Launch(Simulation &sim, Particle &self, int x, int y)
{
	float gx, gy;
	firework::Pull(sim, x, y, sim.elements[PT_FIRW].Gravity, gx, gy);
	self.tmp = Flying;
	const int r = Random();
	self.life = r % 10 + 20;
	const double k = float(r % 10 + 40) * 0.2 / std::sqrt(gx * gx + gy * gy);
	self.vx = float(self.vx - gx * k);
	self.vy = float(self.vy - gy * k);
}
} // namespace

// A firework lit by flame shoots away from gravity and bursts into sparks of one of the
// rainbow's colours.
int Element_FIRW::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	if (self.tmp <= Waiting) {
		if (TouchesFlame(pmap, x, y))
			Launch(sim, self, x, y);
		return 0;
	}
	if (self.tmp == Flying) {
		if (self.life <= 0)
			self.tmp = Bursting;
		else
			self.flags &= ~FLAG_STAGNANT;
		return 0;
	}
	const int entry = Random() % firework_colours::Size;
	return firework::Burst(sim, i, x, y, FireworkColours[entry]);
}

// A flying firework glows.
int Element_FIRW::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &, int &,
                           int &, int &, int &, int &, int &)
{
	if (cpart.tmp > 0)
		pixelMode |= PMODE_GLOW;
	return 0;
}

// Fireworks lit by fire, bursting into a rainbow.
Element_FIRW::Element_FIRW()
{
	Name = "FIRW";
	Colour = 0xFFA040;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	Advection = 0.2f;
	AirDrag = 0.01f;
	AirLoss = 0.96f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.1f;
	Weight = 55;
	HeatConduct = 70;
	Properties = TYPE_PART | PROP_LIFE_DEC;
	Description = "Fireworks! Colorful, set off by fire.";
	Update = &Element_FIRW::update;
	Graphics = &Element_FIRW::graphics;
}
