#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/Shades.h"
#include <climits>

// Quartz shatters when the pressure changes too fast.
Element_QRTZ::Element_QRTZ()
{
	Name = "QRTZ";
	Colour = 0xAADDDD;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	HeatConduct = 3;
	Properties = TYPE_SOLID | PROP_HOT_GLOW | PROP_LIFE_DEC;
	HighTemperature = 2573.15f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Quartz, breakable mineral. Conducts but becomes brittle at lower temperatures.";
	Update = &Element_QRTZ::update;
	Graphics = &Element_QRTZ::graphics;
}

namespace
{
// A sudden change of pressure shatters quartz; colder quartz is more brittle.
bool Shatters(float pressureChange, float temp)
{
	const float third = temp * 0.33333334f;
	return double(pressureChange) > 0.05 * double(third) || double(pressureChange) < -0.05 * double(third);
}

// Salt water feeds the crystal.
void AbsorbSaltWater(Simulation &sim, Particle &p, int x, int y, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = pmap[y + dy][x + dx];
		if (TypeOf(r) == PT_SLTW && OneIn(500)) {
			sim.KillParticle(SlotOf(r));
			if (p.tmp < INT_MAX)
				p.tmp++;
		}
	}
}

// Grows one new crystal into an empty cell; true when it did.
bool GrowInto(Simulation &sim, int i, int x, int y, int gx, int gy, Particle *parts, ParticleMap &pmap)
{
	Particle &p = parts[i];
	if (pmap[gy][gx] || p.tmp == 0)
		return false;
	const int grown = sim.CreateParticle(PLACE_PLAIN, gx, gy, PT_QRTZ);
	if (grown < 0)
		return false;
	parts[grown].temp = p.temp;
	parts[grown].tmp2 = p.tmp2;
	p.tmp--;
	// Crushed quartz that starts a crystal joins it.
	const bool stays = p.type != PT_PQRT || Retype(sim, i, x, y, PT_QRTZ);
	if (Random() % 2)
		parts[grown].tmp = -1;
	else if (stays && p.tmp == 0 && OneIn(15))
		p.tmp = -1;
	return true;
}

// Passes some of the crystal's growth to a smaller neighbour; true when it did.
bool ShareWith(Particle &p, Particle &other)
{
	if (other.type != PT_QRTZ || other.tmp < 0 || other.tmp >= p.tmp)
		return false;
	const int diff = int((static_cast<long long>(p.tmp) - other.tmp));
	const int moved = diff == 1 ? 1 : diff / 2;
	other.tmp += moved;
	p.tmp -= moved;
	return true;
}
} // namespace

int Element_QRTZ::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &p = parts[i];
	bool shattered = false;
	if (p.type == PT_QRTZ) {
		p.pavg0 = p.pavg1;
		p.pavg1 = sim.pressure[y / CELL][x / CELL];
		if (Shatters(p.pavg1 - p.pavg0, p.temp)) {
			if (!Retype(sim, i, x, y, PT_PQRT))
				return 1;
			p.life = 5;
			shattered = true;
		}
	}
	if (!shattered && p.life > 5)
		p.life = 5;
	if (p.tmp == -1)
		return 0;
	AbsorbSaltWater(sim, p, x, y, pmap);
	if (p.tmp <= 0 || p.vx * p.vx + p.vy * p.vy >= 0.2f || p.life > 0)
		return 0;
	bool grown = false;
	for (int attempt = 0; attempt < 9; attempt++) {
		const int r = Random() % 1023;
		const int rx = r % 5 - 2, ry = (r >> 3) % 5 - 2;
		if (!rx && !ry)
			continue;
		if (!grown)
			grown = GrowInto(sim, i, x, y, x + r % 3 - 1, y + (r >> 3) % 3 - 1, parts, pmap);
		if (!p.type)
			return 1;
		const MapEntry n = pmap[y + ry][x + rx];
		if (n && ShareWith(p, parts[SlotOf(n)]))
			return 0;
	}
	return 0;
}

int Element_QRTZ::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	// Each crystal has its own shade.
	AddGreyShade(colr, colg, colb, (double(cpart.tmp2) - 5) * 16);
	return 0;
}
