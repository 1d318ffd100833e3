#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/StoringLiquids.h"

#include <cmath>
#include <cstdint>

// Exotic matter with odd reactions.
Element_EXOT::Element_EXOT()
{
	Name = "EXOT";
	Colour = 0x247BFE;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeLiquid(*this);
	MoveLikeMolten(*this);
	HotAir = 0.0003f;
	Hardness = 2;
	Weight = 46;
	Temperature = 293.15f;
	HeatConduct = 250;
	Properties = TYPE_LIQUID | PROP_NEUTPASS;
	Description = "Exotic matter. Explodes with excess exposure to electrons. Has many other odd reactions.";
	Update = &Element_EXOT::update;
	Graphics = &Element_EXOT::graphics;
}

namespace
{
constexpr int overload = 6000; // energy beyond which exotic matter turns to warp
constexpr int excited = 1000;  // a life above this keeps it from turning

// What excited exotic matter cannot copy itself into.
bool CannotBeCopied(int type)
{
	switch (type) {
	case PT_CLNE:
	case PT_DMND:
	case PT_PCLN:
	case PT_PRTI:
	case PT_PRTO:
	case PT_BREC:
	case PT_EXOT:
	case PT_VOID:
	case PT_NBHL:
	case PT_WARP:
		return true;
	default:
		return false;
	}
}

// The reactions with what lies within two pixels. Returns whether the particle is gone.
bool React(Simulation &sim, int i, int x, int y)
{
	Particle &self = sim.parts[i];
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (!entry)
			continue;
		const int type = TypeOf(entry);
		Particle &other = sim.parts[SlotOf(entry)];
		if (type == PT_WARP) {
			if (other.tmp2 > 2000 && OneIn(100))
				self.tmp2 = AddSaturating(self.tmp2, 100);
		} else if (type == PT_EXOT) {
			if (other.ctype == PT_PROT)
				self.ctype = PT_PROT;
			if (other.life == 1500 && OneIn(1000))
				self.life = 1500;
		} else if (type == PT_LAVA) {
			// Molten titanium or gold and exotic matter make molten vibranium.
			if ((other.ctype == PT_TTAN || other.ctype == PT_GOLD) && OneIn(10)) {
				other.ctype = PT_VIBR;
				sim.KillParticle(i);
				return true;
			}
			if (other.ctype == PT_VIBR && OneIn(1000)) {
				sim.KillParticle(i);
				return true;
			}
		}
		if (self.tmp > 245 && self.life > 1337 && !CannotBeCopied(type)) {
			sim.CreateParticle(i, x, y, type);
			return true;
		}
	}
	return false;
}

// Energy flows to poorer exotic matter nearby, at most once a frame.
void ShareEnergy(Simulation &sim, Particle &self, int x, int y)
{
	TryNearby(9, [&](int dx, int dy) {
		const MapEntry entry = sim.pmap[y + dy][x + dx];
		if (TypeOf(entry) != PT_EXOT)
			return false;
		Particle &other = sim.parts[SlotOf(entry)];
		if (other.tmp2 < 0 || other.tmp2 >= self.tmp2)
			return false;
		GiveHalfTheDifference(self.tmp2, other.tmp2);
		return true;
	});
}
} // namespace

// Exotic matter reacts with its surroundings, flashes, gathers energy until it turns
// into warp, and freezes still when cold.
int Element_EXOT::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (React(sim, i, x, y))
		return 1;
	self.tmp = AddSaturating(self.tmp, -1);
	self.tmp2 = AddSaturating(self.tmp2, -1);
	if (self.tmp < 1 || self.tmp > 250)
		self.tmp = 250;
	float &pressure = sim.pressure[y / CELL][x / CELL];
	int energy = self.tmp2;
	if (energy < 1)
		energy = self.tmp2 = 1;
	else if (energy > overload) {
		self.tmp2 = 10000;
		if (self.life <= excited) {
			sim.ChangeParticleType(i, x, y, PT_WARP);
			return 1;
		}
		energy = 10000;
	} else if (self.life <= excited)
		pressure += float(energy) * 0.00000625f;
	if (pressure > 200 && self.temp > 9000 && energy > 200) {
		self.tmp2 = overload;
		sim.ChangeParticleType(i, x, y, PT_WARP);
		return 1;
	}
	if (energy > 100)
		ShareEnergy(sim, self, x, y);
	if (self.ctype == PT_PROT) {
		// Protons make it cool down into cold flame.
		if (self.temp < 50.0f) {
			sim.CreateParticle(i, x, y, PT_CFLM);
			return 1;
		}
		self.temp -= 1.0f;
	} else if (self.temp < 273.15f) {
		self.vx = 0;
		self.vy = 0;
		pressure -= 0.01f;
		self.tmp = AddSaturating(self.tmp, -1);
	}
	return 0;
}

// Calm exotic matter shimmers with its temperature and flashes more often the more
// energy it holds; excited matter pulses grey.
int Element_EXOT::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &cola, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	const int t = SaturateToInt(cpart.temp);
	if (cpart.life < 1001) {
		if (Random() % 1000 < std::int64_t(cpart.tmp2) - 1) {
			const float f = float(cpart.tmp2) * 0.04045f;
			colr = SaturateToInt(std::sin(double(f + 4.0f)) * 127 + 150);
			colg = SaturateToInt(std::sin(double(f + 6.0f)) * 127 + 150);
			colb = SaturateToInt(std::sin(double(f + 8.0f)) * 127 + 150);
			firea = 100;
			firer = 0;
			fireg = 0;
			fireb = 0;
			pixelMode |= PMODE_FLAT | PMODE_FLARE;
			return 0;
		}
		const float f = float(t) * 0.00045f;
		const double base = cpart.tmp / 1.7;
		colr = SaturateToInt(std::sin(double(f + 4.0f)) * 127 + base);
		colg = SaturateToInt(std::sin(double(f + 6.0f)) * 127 + base);
		colb = SaturateToInt(std::sin(double(f + 8.0f)) * 127 + base);
	} else {
		const int grey = SaturateToInt(std::sin(double(float(t) * 0.013f) + 6.0) * 127 + cpart.tmp / 2.9 + 80);
		colr = colg = colb = grey;
	}
	cola = firea = cpart.tmp / 6;
	firer = colr;
	fireg = colg;
	fireb = colb;
	pixelMode |= FIRE_ADD | PMODE_BLUR;
	return 0;
}
