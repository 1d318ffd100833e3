#include "common/Random.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

#include <cmath>
#include <cstdlib>

// A singularity that swallows everything and bursts.
Element_SING::Element_SING()
{
	Name = "SING";
	Colour = 0x242424;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGrains(*this);
	Advection = 0.7f;
	AirDrag = 0.36f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Collision = 0.1f;
	Gravity = 0.12f;
	HotAir = -0.001f;
	Hardness = 0;
	Weight = 86;
	HeatConduct = 70;
	Properties = TYPE_PART | PROP_LIFE_DEC;
	Description = "Singularity. Creates huge amounts of negative pressure and destroys everything.";
	Update = &Element_SING::update;
}

namespace
{
constexpr int strongest = 255;

// The air around a singularity sinks toward minus its strength. Its own column only
// ever moves up toward it, and two diagonal cells are left alone.
void PullAir(Simulation &sim, float target, int cx, int cy)
{
	auto pull = [&](int px, int py) {
		float &p = sim.pressure[py][px];
		p += (target - p) * 0.1f;
	};
	for (int dy : {0, 1, -1})
		if (sim.pressure[cy + dy][cx] < target)
			pull(cx, cy + dy);
	pull(cx + 1, cy);
	pull(cx + 1, cy + 1);
	pull(cx - 1, cy);
	pull(cx - 1, cy - 1);
}

// Energy flying off in every direction at up to 5 pixels a frame.
void Launch(Particle &part)
{
	part.temp = 4999.0f;
	part.life = Random() % 300;
	const double angle = double(Random()) * 2.0 * 1.462918079948384e-9;
	const double speed = double(Random()) * 2.3283064e-9;
	part.vx = float(std::cos(angle) * speed);
	part.vy = float(std::sin(angle) * speed);
}

// A spent singularity gives back what it swallowed as air pressure and as photons,
// neutrons and electrons, their number growing with the square of its catch.
int Burst(Simulation &sim, int i, int x, int y, int cx, int cy)
{
	const Particle &self = sim.parts[i];
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++)
			if (InCellGrid(cx + dx, cy + dy))
				sim.pressure[cy + dy][cx + dx] += float(self.tmp);
	const long long caught = std::llabs(self.tmp);
	const long long radius = caught / 8; // in whole steps of eight
	const int count = caught >= 256 ? 3019 : int(double(radius * radius) * 3.141592653589793);
	for (int k = 0; k < count; k++) {
		const int kind = Random() % 3;
		const int type = kind == 0 ? PT_PHOT : (kind == 1 ? PT_NEUT : PT_ELEC);
		const int slot = sim.CreateParticle(PLACE_FORCED, x, y, type);
		if (slot >= 0)
			Launch(sim.parts[slot]);
		else if (sim.freeHead < 0)
			break;
	}
	sim.KillParticle(i);
	return 1;
}

// A neighbour swallowed: another strong singularity merges, a full one only seeds new
// singularities now and then, anything else feeds it. Returns whether it was taken in.
bool Swallows(Simulation &sim, Particle &self, Particle &other, int slot, int x, int y)
{
	if (other.type == PT_SING && other.life > 10) {
		if (std::int64_t(self.life) + other.life > strongest)
			return false;
		self.life += other.life;
		return true;
	}
	if (self.life > strongest - 3) {
		if (other.type != PT_SING) {
			const int r = Random();
			if (r % 100 == 0) {
				const int seed = sim.CreateParticle(slot, x, y, PT_SING);
				const int draw = Random();
				if (seed >= 0)
					sim.parts[seed].life = draw % 50 + 60;
			}
		}
		return false;
	}
	self.life += 3;
	self.tmp = AddSaturating(self.tmp, 1);
	return true;
}
} // namespace

// A singularity pulls the air down, swallows its neighbours and bursts when its life
// runs out.
int Element_SING::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	const int cx = x / CELL, cy = y / CELL;
	PullAir(sim, -float(self.life), cx, cy);
	if (self.life <= 0)
		return Burst(sim, i, x, y, cx, cy);
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (!entry || TypeOf(entry) == PT_DMND || Random() % 3)
			continue;
		const int slot = SlotOf(entry);
		Particle &other = parts[slot];
		if (Swallows(sim, self, other, slot, x + dx, y + dy)) {
			self.temp = ClampTemperature(self.temp + other.temp);
			sim.KillParticle(slot);
		}
	}
	return 0;
}
