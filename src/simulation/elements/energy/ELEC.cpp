#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/energy/Energy.h"

// Electrons spark electronics.
Element_ELEC::Element_ELEC()
{
	Name = "ELEC";
	Colour = 0xDFEFFF;
	MakeEnergyParticle(*this);
	Hardness = 0;
	Temperature = 495.15f;
	HeatConduct = 251;
	Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Electrons. Sparks electronics, reacts with NEUT and WATR.";
	Update = &Element_ELEC::update;
	Graphics = &Element_ELEC::graphics;
}

namespace
{
// An electron shatters glass into a shower of embers around it.
void ShowerEmbers(Simulation &sim, const Particle &electron, int gx, int gy)
{
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++) {
			if (!InWorld(gx + dx, gy + dy))
				continue;
			const int slot = sim.CreateParticle(PLACE_PLAIN, gx + dx, gy + dy, PT_EMBR);
			if (slot < 0)
				continue;
			Particle &ember = sim.parts[slot];
			ember.tmp = 0;
			ember.life = 50;
			ember.temp = electron.temp * 0.8f;
			ember.vx = float(Random() % 20 - 10);
			ember.vy = float(Random() % 20 - 10);
		}
}

bool IsWater(int type)
{
	return type == PT_WATR || type == PT_DSTW || type == PT_SLTW || type == PT_CBNW;
}
} // namespace

// An electron reacts with the first thing within two pixels that takes it: it splits
// water, turns neutrons and bare protons into hydrogen, charges heavy water and exotic
// matter, and sparks conductors. Energy particles count where the pixel holds no matter.
int Element_ELEC::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	for (int dx = -2; dx <= 2; dx++)
		for (int dy = -2; dy <= 2; dy++) {
			const int px = x + dx, py = y + dy;
			MapEntry entry = pmap[py][px];
			if (!entry)
				entry = sim.photons[py][px];
			if (!entry)
				continue;
			const int type = TypeOf(entry);
			const int slot = SlotOf(entry);
			Particle &met = parts[slot];
			if (type == PT_GLAS) {
				ShowerEmbers(sim, self, px, py);
				sim.KillParticle(i);
				return 1;
			}
			if (type == PT_LCRY) {
				met.tmp2 = 5 + Random() % 5;
				continue;
			}
			if (IsWater(type)) {
				sim.CreateParticle(slot, px, py, OneIn(3) ? PT_O2 : PT_H2);
				sim.KillParticle(i);
				return 1;
			}
			if (type == PT_PROT && (met.tmp2 & 1))
				continue;
			if (type == PT_NEUT || type == PT_PROT) {
				if (Retype(sim, slot, px, py, PT_H2)) {
					met.life = 0;
					met.ctype = 0;
				}
				sim.KillParticle(i);
				return 1;
			}
			if (type == PT_DEUT) {
				if (met.life < 6000)
					met.life++;
				met.temp = 0.0f;
				sim.KillParticle(i);
				return 1;
			}
			if (type == PT_EXOT) {
				met.tmp2 = AddSaturating(met.tmp2, 5);
				met.life = 1000;
				continue;
			}
			const bool sparks = sim.elements[type].Properties & PROP_CONDUCTS;
			if (sparks && (type != PT_NBLE || self.temp < 2273.15f)) {
				sim.CreateParticle(PLACE_PLAIN, px, py, PT_SPRK);
				sim.KillParticle(i);
				return 1;
			}
		}
	return 0;
}

// Electrons glow in their own colour.
int Element_ELEC::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &colr, int &colg,
                           int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	firea = 70;
	firer = colr;
	fireg = colg;
	fireb = colb;
	pixelMode |= FIRE_ADD;
	return 0;
}
