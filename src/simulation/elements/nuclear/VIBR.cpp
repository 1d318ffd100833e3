#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"

#include <cmath>
#include <cstdint>

// Vibranium stores energy and explodes when overloaded.
Element_VIBR::Element_VIBR()
{
	Name = "VIBR";
	Colour = 0x005000;
	ShowInMenu(*this, SC_NUCLEAR);
	HoldStill(*this, 0.85f);
	Hardness = 0;
	Weight = 100;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description = "Vibranium. Stores energy and releases it in violent explosions.";
	Update = &Element_VIBR::update;
	Graphics = &Element_VIBR::graphics;
}

namespace
{
constexpr int explosionFrames = 750;

bool IsVibranium(int type)
{
	return type == PT_VIBR || type == PT_BVBR;
}

// Calm vibranium soaks up heat and pressure as stored energy.
void Absorb(Simulation &sim, Particle &self, int x, int y)
{
	if (self.temp > 274.65f) {
		self.tmp = AddSaturating(self.tmp, 1);
		self.temp -= 3.0f;
	} else if (self.temp < 271.65f) {
		self.tmp = AddSaturating(self.tmp, -1);
		self.temp += 3.0f;
	}
	float &pressure = sim.pressure[y / CELL][x / CELL];
	if (pressure > 2.5f) {
		self.tmp = AddSaturating(self.tmp, 7);
		pressure -= 1.0f;
	} else if (pressure < -2.5f) {
		self.tmp = AddSaturating(self.tmp, -2);
		pressure += 1.0f;
	}
	if (self.tmp > 1000)
		self.life = explosionFrames;
}

// Late in the count the charge sparks a conductor next to it, at a place taken from the
// low bits of r; the bits used are shifted out.
void SparkNeighbour(Simulation &sim, int x, int y, int &r)
{
	const int px = x + r % 3 - 1, py = y + (r >> 2) % 3 - 1;
	r >>= 4;
	const MapEntry entry = sim.pmap[py][px];
	const int type = TypeOf(entry);
	if (!entry || type == PT_BREC || !(sim.elements[type].Properties & PROP_CONDUCTS))
		return;
	Particle &conductor = sim.parts[SlotOf(entry)];
	if (conductor.life)
		return;
	conductor.life = 4;
	conductor.ctype = type;
	sim.ChangeParticleType(SlotOf(entry), px, py, PT_SPRK);
}

// Later still it dumps its stored energy as heat into something within three pixels.
void DumpHeat(Simulation &sim, Particle &self, int x, int y, int r)
{
	const MapEntry entry = sim.pmap[y + (r >> 3) % 7 - 3][x + r % 7 - 3];
	const int type = TypeOf(entry);
	if (!entry || IsVibranium(type) || !sim.elements[type].HeatConduct)
		return;
	Particle &other = sim.parts[SlotOf(entry)];
	if (type == PT_HSWC && other.life != 10)
		return;
	other.temp += 3.0f * float(self.tmp);
	self.tmp = 0;
}

// The blast: an electron, a photon and broken electronics fly out, and the vibranium
// becomes white-hot exotic matter.
int Explode(Simulation &sim, int i, int x, int y)
{
	constexpr float blastHeat = 7000.0f;
	const int d = Random();
	const int electron = sim.CreateParticle(PLACE_FORCED, x + ((d >> 4) & 3) - 1, y + ((d >> 6) & 3) - 1, PT_ELEC);
	const int photon = sim.CreateParticle(PLACE_FORCED, x + ((d >> 8) & 3) - 1, y + ((d >> 10) & 3) - 1, PT_PHOT);
	const int e = Random();
	const int debris = sim.CreateParticle(PLACE_PLAIN, x + ((d >> 12) & 3) - 2, y + e % 3 - 1, PT_BREC);
	for (int slot : {electron, photon, debris})
		if (slot >= 0)
			sim.parts[slot].temp = blastHeat;
	sim.CreateParticle(i, x, y, PT_EXOT);
	sim.parts[i].temp = 9000.0f;
	sim.parts[i].tmp2 = (e >> 2) % 1000;
	sim.pressure[y / CELL][x / CELL] += 50.0f;
	return 1;
}

// What the neighbours do: exploding vibranium charges calm neighbours and passes on a
// stop; cold flame stops it; calm vibranium catches exotic matter; anti-air breaks it.
bool Touch(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (!entry)
			continue;
		const int type = TypeOf(entry);
		Particle &other = sim.parts[SlotOf(entry)];
		if (self.life) {
			if (IsVibranium(type)) {
				if (!other.life)
					other.tmp = AddSaturating(other.tmp, 45);
				else if (self.tmp2 && self.life > 75 && Random() % 2) {
					other.tmp2 = 1;
					self.tmp = 0;
				}
			} else if (type == PT_CFLM) {
				self.tmp2 = 1;
				self.tmp = 0;
			}
		} else if (type == PT_EXOT && OneIn(25)) {
			sim.ChangeParticleType(i, x, y, PT_EXOT);
			return true;
		}
		if (self.type != PT_BVBR && type == PT_ANAR) {
			const bool broken = Retype(sim, i, x, y, PT_BVBR);
			sim.pressure[y / CELL][x / CELL] -= 1.0f;
			if (!broken)
				return true; // broken vibranium is disabled, and the vibranium went
		}
	}
	return false;
}

// Stored energy flows to poorer vibranium within three pixels. One draw serves two tries.
void ShareEnergy(Simulation &sim, Particle &self, int x, int y)
{
	int c = 0;
	for (int attempt = 0; attempt < 9; attempt++) {
		if (attempt % 2 == 0)
			c = Random();
		const int dx = c % 7 - 3, dy = (c >> 3) % 7 - 3;
		c >>= 6;
		if (!dx && !dy)
			continue;
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (!IsVibranium(TypeOf(entry)))
			continue;
		Particle &other = sim.parts[SlotOf(entry)];
		if (other.tmp < self.tmp) {
			const int share = int((std::int64_t(self.tmp) - other.tmp) / 2);
			self.tmp -= share;
			other.tmp += share;
			return;
		}
	}
}
} // namespace

// Vibranium (and its broken form) charges up until it overloads, counts down, and
// explodes at the end of the count unless something stopped it.
int Element_VIBR::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (!self.life)
		Absorb(sim, self, x, y);
	else {
		int r = Random();
		if (self.life < 300)
			SparkNeighbour(sim, x, y, r);
		if (self.life < 500)
			DumpHeat(sim, self, x, y, r);
		if (self.life == 1) {
			if (!self.tmp2)
				return Explode(sim, i, x, y);
			self.tmp2 = 0;
			self.temp = 273.15f;
			self.tmp = 0;
		}
	}
	if (Touch(sim, i, x, y))
		return 1;
	ShareEnergy(sim, self, x, y);
	if (self.tmp < 0)
		self.tmp = 0;
	return 0;
}

// Charged or exploding vibranium pulses ever faster in a green glow (blue once stopped);
// calm vibranium brightens with its store.
int Element_VIBR::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	const int g = cpart.tmp / 10;
	if (g >= 100 || cpart.life) {
		const float exponent = float(std::int64_t(explosionFrames) - cpart.life) * 0.005882353f;
		const int v = SaturateToInt(std::abs(std::sin(std::exp(double(exponent)))) * 200);
		colr = v;
		colg = cpart.tmp2 ? v : 255;
		colb = cpart.tmp2 ? 255 : v;
		firea = 90;
		firer = colr;
		fireg = colg;
		fireb = colb;
		pixelMode = FIRE_BLEND;
		return 0;
	}
	const float glow = float(g) * 2.0f;
	colr += int(Clamp(glow, 0.0f, 255.0f));
	colg += int(Clamp(glow, 0.0f, 175.0f));
	colb += int(Clamp(glow, 0.0f, 255.0f));
	firea = int(Clamp(float(g) * 0.6f, 0.0f, 60.0f));
	firer = colr / 2;
	fireg = colg / 2;
	fireb = colb / 2;
	pixelMode |= FIRE_BLEND;
	return 0;
}
