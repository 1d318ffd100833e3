#include "common/Random.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include <cstdint>

// Mercury changes volume with temperature and soaks up neutrons.
Element_MERC::Element_MERC()
{
	Name = "MERC";
	Colour = 0x736B6D;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.8f;
	Gravity = 0.3f;
	Hardness = 20;
	Weight = 91;
	HeatConduct = 251;
	Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTABSORB | PROP_LIFE_DEC;
	Description = "Mercury. Volume changes with temperature, Conductive.";
	Update = &Element_MERC::update;
}

namespace
{
constexpr int mostStored = 10000;

// Below its capacity mercury takes in neighbouring mercury whole.
void Absorb(Simulation &sim, Particle &self, int capacity, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>) {
		if (self.tmp >= capacity)
			return;
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) != PT_MERC || !OneIn(3))
			continue;
		const Particle &other = sim.parts[SlotOf(entry)];
		const std::int64_t taken = std::int64_t(other.tmp) + 1;
		if (self.tmp + taken <= capacity) {
			self.tmp = AddSaturating(self.tmp, taken);
			sim.KillParticle(SlotOf(entry));
		}
	}
}

// Above it, it spills into new particles on the empty pixels around it.
void Spill(Simulation &sim, Particle &self, int capacity, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>) {
		if (!(self.tmp > capacity && self.tmp >= 1))
			return;
		if (sim.pmap[y + dy][x + dx])
			continue;
		const int slot = sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_MERC);
		if (slot < 0)
			continue;
		self.tmp--;
		sim.parts[slot].temp = self.temp;
		sim.parts[slot].tmp = 0;
		sim.parts[slot].dcolour = self.dcolour;
	}
}

// Neighbours even out their amounts, four random tries within two pixels.
void Diffuse(Simulation &sim, Particle &self, int x, int y)
{
	for (int attempt = 0; attempt < 4; attempt++) {
		const int dx = Random() % 5 - 2;
		const int dy = Random() % 5 - 2;
		if (!dx && !dy)
			continue;
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) != PT_MERC)
			continue;
		Particle &other = sim.parts[SlotOf(entry)];
		if (other.tmp < self.tmp && self.tmp > 0)
			GiveHalfTheDifference(self.tmp, other.tmp);
	}
}
} // namespace

// Mercury's volume follows its temperature: its tmp is extra mercury stored in the
// particle, spilled when it grows hot and taken back in when it cools.
int Element_MERC::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	const int r = Random();
	self.tmp = Clamp(self.tmp, 0, mostStored);
	const int capacity = StoredCapacity(self.temp, r);
	if (self.tmp < capacity)
		Absorb(sim, self, capacity, x, y);
	else
		Spill(sim, self, capacity, x, y);
	Diffuse(sim, self, x, y);
	return 0;
}
