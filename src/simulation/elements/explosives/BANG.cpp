#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include <cstddef>

namespace
{
// TNT tmp: how far its fuse has come. Any other value explodes.
constexpr int Idle = 0;
constexpr int Lit = 1;
constexpr int BodyLit = 2;
constexpr int Exploding = 3;

constexpr float LightingTemperature = 673.0f;

bool LightsTnt(int type)
{
	return type == PT_FIRE || type == PT_PLSM || type == PT_SPRK || type == PT_LIGH;
}

bool TouchesFlame(const ParticleMap &pmap, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>)
		if (LightsTnt(TypeOf(pmap[y + dy][x + dx])))
			return true;
	return false;
}

// Every particle of the block ends as nothing, a flying ember, a flame or smoke.
int Explode(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	sim.pressure[y / CELL][x / CELL] += 0.5f;
	self.tmp = Idle;
	const float celsius = self.temp - 273.15f;
	const int r1 = Random();
	if (r1 % 3 != 0) {
		const int r2 = Random();
		if (r2 % 15 != 0) {
			sim.KillParticle(i);
			return 1;
		}
		sim.CreateParticle(i, x, y, PT_EMBR);
		self.tmp = 0;
		self.life = 50;
		self.temp = ClampTemperature(celsius + 3333.0f);
		self.vx = float(Random() % 20 - 10);
		self.vy = float(Random() % 20 - 10);
		return 1;
	}
	if (Random() & 1) {
		sim.CreateParticle(i, x, y, PT_SMKE);
		self.life = Random() % 50 + 500;
	} else {
		sim.CreateParticle(i, x, y, PT_FIRE);
	}
	self.temp = ClampTemperature(celsius + 2499.0f);
	return 1;
}
} // namespace

// TNT lit by heat or flame lights its whole connected block in the next frame, and all of
// it goes off together two frames later.
int Element_BANG::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	switch (self.tmp) {
	case Idle:
		if (self.temp >= LightingTemperature || TouchesFlame(pmap, x, y))
			self.tmp = Lit;
		return 0;
	case Lit:
		if (SlotOf(pmap[y][x]) == i && TypeOf(pmap[y][x]) == PT_BANG) {
			PropertyValue value;
			value.Integer = BodyLit;
			sim.FloodProperty(x, y, offsetof(Particle, tmp), value, PropertyType::Integer);
		}
		self.tmp = BodyLit;
		return 0;
	case BodyLit:
		self.tmp = Exploding;
		return 0;
	default:
		return Explode(sim, i, x, y);
	}
}

// TNT: its whole connected body goes off at once.
Element_BANG::Element_BANG()
{
	Name = "TNT";
	Colour = 0xC05050;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 88;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE;
	Description = "TNT, explodes all at once.";
	Update = &Element_BANG::update;
}
