#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/energy/Energy.h"
#include "simulation/elements/energy/Fusion.h"

#include <cmath>
#include <cstdint>

// Protons heat what they pass and clear sparks; their own update counts their life.
Element_PROT::Element_PROT()
{
	Name = "PROT";
	Colour = 0x990000;
	MakeEnergyParticle(*this);
	Hardness = 0;
	Temperature = 295.15f;
	HeatConduct = 61;
	Description = "Protons. Transfer heat to materials, and removes sparks.";
	Update = &Element_PROT::update;
	Graphics = &Element_PROT::graphics;
}

namespace
{
// After meeting what lies on its pixel a proton warms it, or flies on, or is gone.
enum class Contact
{
	Heats,
	Passes,
	Gone
};

// A spark under a proton goes out and its conductor rests for a while.
void QuenchSpark(Simulation &sim, Particle &spark, int slot, int x, int y)
{
	const int conductor = spark.ctype;
	if (!IsElementId(conductor) || !sim.elements[conductor].Enabled)
		return;
	if (!Retype(sim, slot, x, y, conductor))
		return;
	spark.life = AddSaturating(spark.life, 44);
	spark.ctype = 0;
}

// A wifi transmitter's channel follows its temperature; cold and hot protons tune it.
float TuningStep(float protonTemp)
{
	if (protonTemp < 173.15f)
		return -1000.0f;
	if (protonTemp < 273.15f)
		return -100.0f;
	if (protonTemp > 473.15f)
		return 1000.0f;
	if (protonTemp > 373.15f)
		return 100.0f;
	return 0.0f;
}

// A hot proton sets fire to what burns or explodes; a conductor it crosses cannot be
// sparked for a while.
void TouchMatter(Simulation &sim, const Particle &proton, Particle &met, int type, int slot, int x, int y)
{
	const Element &element = sim.elements[type];
	if (proton.temp > 773.15f && (element.Flammable || element.Explosive || type == PT_BANG)) {
		// The fire is warmed by the fuel's flammability, at most by the hottest temperature.
		sim.CreateParticle(slot, x, y, PT_FIRE);
		met.temp += ClampTemperature(float(element.Flammable) * 5.0f);
		sim.pressure[y / CELL][x / CELL] += 1.0f;
	} else if ((element.Properties & PROP_CONDUCTS) && met.life <= 4)
		met.life += 40;
}

Contact MeetMatter(Simulation &sim, int i, int x, int y, MapEntry entry, float pressure)
{
	Particle &self = sim.parts[i];
	const int slot = SlotOf(entry);
	Particle &met = sim.parts[slot];
	switch (TypeOf(entry)) {
	case 0:
		// Flying through empty space: a limited proton counts down its life.
		if (self.life) {
			self.life = AddSaturating(self.life, -1);
			if (!self.life) {
				sim.KillParticle(i);
				return Contact::Gone;
			}
		}
		return Contact::Passes;
	case PT_SPRK:
		QuenchSpark(sim, met, slot, x, y);
		return Contact::Heats;
	case PT_DEUT:
		if (Random() % 200 < 4 - std::int64_t(SaturateToInt(pressure)) + met.life / 100) {
			const float heat = met.temp + float(std::int64_t(met.life) * 500);
			Element_PROT::FusionCollapse(sim, met.life, x, y, ClampTemperature(heat), PT_PROT);
			sim.KillParticle(slot);
		}
		return Contact::Heats;
	case PT_LCRY:
		// Liquid crystal turns a proton into light.
		if (met.life > 5 && OneIn(10)) {
			if (!Retype(sim, i, x, y, PT_PHOT))
				return Contact::Gone;
			self.life = AddSaturating(self.life, self.life);
			self.ctype = WAVELENGTH_BANDS;
		}
		return Contact::Heats;
	case PT_EXOT:
		met.ctype = PT_PROT;
		return Contact::Heats;
	case PT_WIFI:
		met.temp = ClampTemperature(met.temp + TuningStep(self.temp));
		return Contact::Passes;
	default:
		TouchMatter(sim, self, met, TypeOf(entry), slot, x, y);
		return Contact::Heats;
	}
}

// The element a proton's collision energy builds.
int HeavierElement(int energy)
{
	if (energy > 500000)
		return PT_SING;
	if (energy > 700)
		return PT_PLUT;
	if (energy > 420)
		return PT_URAN;
	if (energy > 310)
		return PT_POLO;
	if (energy > 250)
		return PT_PLSM;
	if (energy > 100)
		return PT_O2;
	if (energy > 50)
		return PT_CO2;
	return PT_NBLE;
}

// A proton that took another's energy becomes matter next to its pixel.
void BecomeMatter(Simulation &sim, int i, int x, int y)
{
	const Particle &self = sim.parts[i];
	const int a = Random() % 3;
	const int b = Random() % 3;
	const int slot = sim.CreateParticle(PLACE_PLAIN, x + b - 1, y + a - 1, HeavierElement(self.tmp));
	if (slot >= 0)
		sim.parts[slot].temp = ClampTemperature(float(self.tmp) * 100.0f);
	sim.KillParticle(i);
}

// Two fast protons meeting head-on in one pixel: the first gives its energy to the other.
bool Collide(Simulation &sim, int i, int x, int y)
{
	const Particle &self = sim.parts[i];
	const MapEntry entry = sim.photons[y][x];
	if (!entry || SlotOf(entry) == i || TypeOf(entry) != PT_PROT)
		return false;
	Particle &other = sim.parts[SlotOf(entry)];
	const float s1 = self.vx * self.vx + self.vy * self.vy;
	const float s2 = other.vx * other.vx + other.vy * other.vy;
	float d = std::atan2(-self.vy, self.vx) - std::atan2(-other.vy, other.vx);
	if (d < 0)
		d += 6.28319f;
	if (!(d > 3.12659f && d < 3.15659f && s1 + s2 > 10))
		return false;
	other.tmp = AddSaturating(other.tmp, SaturateToInt(s1 + s2));
	sim.KillParticle(i);
	return true;
}
} // namespace

void Element_PROT::FusionCollapse(Simulation &sim, int n, int x, int y, float temperature, int type)
{
	ReleaseStoredAmount(sim, n, x, y, temperature, type, -6.0f);
}

// A proton lowers the air a little, acts on the matter under it and warms it, turns
// into matter once it carries collision energy, and collides with other protons.
int Element_PROT::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	float &cellPressure = sim.pressure[y / CELL][x / CELL];
	cellPressure -= 0.003f;
	const MapEntry entry = pmap[y][x];
	const Contact contact = MeetMatter(sim, i, x, y, entry, cellPressure);
	if (contact == Contact::Gone)
		return 1;
	Particle &self = parts[i];
	if (contact == Contact::Heats) {
		// The slot that lay under the proton, even when the meeting removed it.
		Particle &under = parts[SlotOf(entry)];
		under.temp = ClampTemperature(under.temp + (self.temp - under.temp) * 0.25f);
	}
	if (self.tmp) {
		BecomeMatter(sim, i, x, y);
		return 1;
	}
	return Collide(sim, i, x, y) ? 1 : 0;
}

int Element_PROT::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &, int &, int &,
                           int &firea, int &firer, int &fireg, int &fireb)
{
	firea = 7;
	firer = 250;
	fireg = 170;
	fireb = 170;
	pixelMode |= FIRE_BLEND;
	return 1;
}
