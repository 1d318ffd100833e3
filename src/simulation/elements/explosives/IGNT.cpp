#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

namespace
{
bool LightsCord(const Particle &other, int type)
{
	return type == PT_FIRE || type == PT_PLSM || type == PT_SPRK || type == PT_LIGH ||
	       (type == PT_IGNT && other.life == 1);
}

// Embers a burning cord throws are this much hotter than the cord.
constexpr float EmberHeat = 126.85f;

void ThrowEmber(Simulation &sim, const Particle &self, int x, int y)
{
	const int dy = Random() % 3 - 1;
	const int dx = Random() % 3 - 1;
	const int p = sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_EMBR);
	if (p < 0)
		return;
	Particle &ember = sim.parts[p];
	ember.tmp = 0;
	ember.life = 30;
	ember.vx = float(Random() % 20 - 10);
	ember.vy = float(Random() % 20 - 10);
	ember.temp = ClampTemperature(self.temp + EmberHeat);
}

void ThrowFlame(Simulation &sim, int x, int y)
{
	const int dy = Random() % 3 - 1;
	const int dx = Random() % 3 - 1;
	sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_FIRE);
}
} // namespace

// An ignition cord lights from flame, spark or the last moment of the link beside it, then
// throws embers and flames about, one burst a frame while its life lasts.
int Element_IGNT::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	if (self.tmp == 0) {
		for (auto [dx, dy] : Neighbours<1>) {
			const MapEntry entry = pmap[y + dy][x + dx];
			if (entry && LightsCord(parts[SlotOf(entry)], TypeOf(entry)))
				self.tmp = 1;
		}
		return 0;
	}
	if (self.life > 0) {
		if (Random() % 3 != 0)
			ThrowEmber(sim, self, x, y);
		else
			ThrowFlame(sim, x, y);
		self.life--;
	}
	return 0;
}

// An ignition cord throwing fire and sparks while it burns down.
Element_IGNT::Element_IGNT()
{
	Name = "IGNC";
	Colour = 0xC0B050;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 88;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_KILL | PROP_SPARKSETTLE;
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Ignition cord. Burns slowly with fire and sparks.";
	Update = &Element_IGNT::update;
}
