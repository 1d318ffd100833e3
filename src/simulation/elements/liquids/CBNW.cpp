#include "common/Random.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/Shades.h"
#include "simulation/elements/liquids/Aqueous.h"

// Carbonated water slowly fizzes into CO2.
Element_CBNW::Element_CBNW()
{
	Name = "BUBW";
	Colour = 0x2030D0;
	MakeWater(*this);
	HeatConduct = 29;
	Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	Description = "Carbonated water. Slowly releases CO2.";
	Update = &Element_CBNW::update;
	Graphics = &Element_CBNW::graphics;
}

namespace
{
// The ctype that marks carbon dioxide holding water it may give back.
constexpr int co2CarryingWater = 5;

// Carbonated water gives off its gas and is gone: the air around it rises a little.
// False when carbon dioxide is disabled, and the particle went.
bool FizzAway(Simulation &sim, Particle &self, int i, int x, int y, float rise)
{
	const bool fizzed = Retype(sim, i, x, y, PT_CO2);
	if (fizzed)
		self.ctype = co2CarryingWater;
	sim.pressure[y / CELL][x / CELL] += rise;
	return fizzed;
}

// The speckles of its drawing drift back to 20 and now and then jump.
void Sparkle(Particle &self)
{
	constexpr int rest = 20;
	if (self.tmp2 > rest)
		self.tmp2--;
	else if (self.tmp2 < rest)
		self.tmp2++;
	else if (OneIn(200))
		self.tmp2 = Random() % 40;
}

// A fizz spreads through touching carbonated water, one frame shorter for each step; a
// neighbour not yet updated this frame is given one frame more, so both count alike.
void SpreadFizz(Particle &self, int i, Particle &other, int slot)
{
	const int later = slot > i ? 1 : 0;
	if (!self.tmp && other.tmp)
		self.tmp = AddSaturating(other.tmp, -later);
	else if (self.tmp && !other.tmp)
		other.tmp = AddSaturating(self.tmp, later);
}
} // namespace

// Carbonated water fizzes away into CO2 at low pressure, against solids, after touching
// grains and by chance; it puts out fire and reacts with rubidium.
int Element_CBNW::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	float &pressure = sim.pressure[y / CELL][x / CELL];
	if (pressure <= 3 && (pressure <= -0.5f || OneIn(4000)) && !FizzAway(sim, self, i, x, y, 0.5f))
		return 1;
	Sparkle(self);
	if (self.tmp > 0) {
		if (self.tmp == 1 && Random() % 4 && !FizzAway(sim, self, i, x, y, 0.2f))
			return 1;
		self.tmp--;
	}
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (!entry)
			continue;
		const int type = TypeOf(entry);
		const int slot = SlotOf(entry);
		Particle &other = parts[slot];
		const unsigned int properties = sim.elements[type].Properties;
		if ((properties & TYPE_PART) && !self.tmp) {
			if (OneIn(83))
				self.tmp = Random() % 25;
		} else if ((properties & TYPE_SOLID) && type != PT_DMND && type != PT_GLAS && !self.tmp) {
			if (2 - pressure > float(Random() % 6667) && !FizzAway(sim, self, i, x, y, 0.2f))
				return 1;
		}
		if (type == PT_CBNW)
			SpreadFizz(self, i, other, slot);
		else if ((type == PT_RBDM || type == PT_LRBD) && (sim.legacyHeat || self.temp > 285.15f)) {
			if (OneIn(166)) {
				if (!Retype(sim, i, x, y, PT_FIRE))
					return 1;
				self.life = 4;
				self.ctype = PT_WATR;
			}
		} else if (type == PT_FIRE && other.ctype != PT_WATR) {
			sim.KillParticle(slot);
			if (OneIn(50)) {
				sim.KillParticle(i);
				return 1;
			}
		}
	}
	return 0;
}

// Bubbles speckle the water.
int Element_CBNW::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	// Speckles: tmp2 lightens or darkens the water, its blue most.
	const double z = double(cpart.tmp2) - 20;
	AddShade(colr, z);
	AddShade(colg, 2 * z);
	AddShade(colb, 8 * z);
	return 0;
}
