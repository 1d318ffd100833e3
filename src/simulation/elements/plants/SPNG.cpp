#include "common/Random.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Soaking.h"
#include "simulation/elements/StoringLiquids.h"

#include <algorithm>
#include <climits>
#include <cstdint>

// Sponge soaks up water; nothing moves it.
Element_SPNG::Element_SPNG()
{
	Name = "SPNG";
	Colour = 0xFFBE30;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this, 0.0f);
	Flammable = 20;
	HeatConduct = 251;
	HighTemperature = 2730.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Sponge, absorbs water. Is not a moving solid.";
	Update = &Element_SPNG::update;
	Graphics = &Element_SPNG::graphics;
}

namespace
{
// A sponge's life is the liquid it holds.
constexpr int full = 50;
// Squeezing or sucking it harder than this wrings it out.
constexpr float wringingPressure = 3.0f;
// Hotter than this it gives its water back, and boils it off as steam.
constexpr float boilingTemperature = 374.0f;
// Each puff of steam takes this much heat from the sponge.
constexpr float steamHeat = 20.0f;

// Soaks up watery neighbours, one unit at a time, until it is full.
void Absorb(Simulation &sim, Particle &self, int x, int y)
{
	// From the life before this frame's soaking: 500 dry .. 10300 nearly full.
	const std::int64_t dryness = std::int64_t(self.life) * 10000 / full + 500;
	for (auto [dx, dy] : Neighbours<1>) {
		if (self.life >= full)
			return;
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (entry && SoakUp(sim, SlotOf(entry), TypeOf(entry), x + dx, y + dy, dryness))
			self.life++;
	}
}

// Gives water back into the empty pixels around it while it holds any.
void Release(Simulation &sim, Particle &self, int x, int y)
{
	for (auto [dx, dy] : Neighbours<1>) {
		if (self.life <= 0)
			return;
		if (!sim.pmap[y + dy][x + dx] && sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_WATR) >= 0)
			self.life--;
	}
}

// Neighbouring sponges even out what they hold, at most once a frame.
void Share(Simulation &sim, Particle &self, int x, int y)
{
	TryNearby(9, [&](int dx, int dy) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) != PT_SPNG)
			return false;
		Particle &other = sim.parts[SlotOf(entry)];
		if (!(self.life > other.life && self.life > 0))
			return false;
		GiveHalfTheDifference(self.life, other.life);
		return true;
	});
}

// Fire around a wet sponge burns down faster, and costs the sponge a third of its water.
// Returns how much water the fires boil off, or -1 when no fire touches it.
int DampFires(Simulation &sim, Particle &self, int x, int y)
{
	int fires = 0;
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) != PT_FIRE)
			continue;
		fires++;
		Particle &fire = sim.parts[SlotOf(entry)];
		if (fire.life > 60)
			fire.life -= fire.life / 60;
		else if (fire.life > 2)
			fire.life--;
	}
	if (!fires)
		return -1;
	if (self.life > 3)
		self.life -= self.life / 3;
	return fires == 1 ? 1 : fires / 2;
}

// Boils water off as steam into the empty pixels around it; each puff cools it and counts
// against what the fires boil off, and what is left of that is lost without steam.
void Steam(Simulation &sim, Particle &self, int x, int y, int boilOff)
{
	for (auto [dx, dy] : Neighbours<1>) {
		if (self.life <= 0)
			break;
		if (sim.pmap[y + dy][x + dx])
			continue;
		const int steam = sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_WTRV);
		if (steam < 0)
			continue;
		sim.parts[steam].temp = self.temp;
		self.life--;
		self.temp -= steamHeat;
		boilOff--;
	}
	if (boilOff > 0)
		self.life = std::max(0, self.life - boilOff);
}
} // namespace

// A sponge soaks up water and watery liquids up to 50 units, gives them back when it is
// squeezed, sucked or heated, shares them with touching sponge and boils them off by fire.
int Element_SPNG::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	const float pressure = sim.pressure[y / CELL][x / CELL];
	if (self.life < full && pressure >= -wringingPressure && pressure <= wringingPressure &&
	    self.temp <= boilingTemperature)
		Absorb(sim, self, x, y);
	else
		Release(sim, self, x, y);
	Share(sim, self, x, y);
	int boilOff = -1;
	if (self.life > 0)
		boilOff = DampFires(sim, self, x, y);
	if (boilOff < 0) {
		if (!(self.temp >= boilingTemperature))
			return 0;
		boilOff = 0;
	}
	Steam(sim, self, x, y, boilOff);
	return 0;
}

// The wetter the sponge, the darker.
int Element_SPNG::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	const std::int64_t darkening = std::int64_t(cpart.life) * 15;
	auto darken = [darkening](int channel, int floor) {
		return int(std::max<std::int64_t>(std::min<std::int64_t>(channel - darkening, INT_MAX), floor));
	};
	colr = darken(colr, 50);
	colg = darken(colg, 50);
	colb = darken(colb, 20);
	return 0;
}
