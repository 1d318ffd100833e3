#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/energy/Energy.h"
#include "simulation/elements/energy/Fusion.h"

#include <cstdint>

// Neutrons pass into matter and set off nuclear reactions.
Element_NEUT::Element_NEUT()
{
	Name = "NEUT";
	Colour = 0x20E0FF;
	MakeEnergyParticle(*this);
	Diffusion = 0.01f;
	HotAir = 0.002f;
	Hardness = 0;
	Temperature = 299.15f;
	HeatConduct = 60;
	Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Neutrons. Interact with matter in odd ways.";
	Update = &Element_NEUT::update;
	Graphics = &Element_NEUT::graphics;
}

namespace
{
// Chance 3 in 200: how often a neutron changes the chemistry of what it passes.
bool Transmutes()
{
	return Random() % 200 < 3;
}

// Plutonium split by a neutron: mostly into another neutron that carries some of the
// first one's speed, sometimes into molten plutonium or uranium at full heat. Either
// way the air jumps and the neutron may set fire to what is around it.
void Fission(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, int slot, int px, int py)
{
	Particle *parts = sim.parts;
	if (Random() % 3) {
		if (sim.CreateParticle(slot, px, py, PT_NEUT) >= 0) {
			parts[slot].vx = 0.25f * parts[slot].vx + parts[i].vx;
			parts[slot].vy = 0.25f * parts[slot].vy + parts[i].vy;
		}
	} else {
		const int type = Random() % 3 ? PT_LAVA : PT_URAN;
		if (sim.CreateParticle(slot, px, py, type) >= 0) {
			parts[slot].temp = MAX_TEMP;
			if (type == PT_LAVA) {
				parts[slot].tmp = 100;
				parts[slot].ctype = PT_PLUT;
			}
		}
	}
	sim.pressure[y / CELL][x / CELL] += 10.0f;
	Element_FIRE::update(sim, i, x, y, surroundSpace, nt, parts, sim.pmap);
}

// Heavy water struck by a neutron bursts into as many neutrons as it stored.
void BurstHeavyWater(Simulation &sim, int slot, int px, int py)
{
	const Particle &deut = sim.parts[slot];
	Element_NEUT::FusionBurst(sim, deut.life, px, py, ClampTemperature(deut.temp + float(deut.life) * 500.0f), PT_NEUT);
	sim.KillParticle(slot);
}
} // namespace

void Element_NEUT::FusionBurst(Simulation &sim, int n, int x, int y, float temperature, int type)
{
	ReleaseStoredAmount(sim, n, x, y, temperature, type, 6.0f);
}

// A neutron slows in water and ice, splits plutonium and heavy water, and turns one
// substance into another. Its own pixel is scanned with the rest.
int Element_NEUT::update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
                         ParticleMap &pmap)
{
	Particle &self = parts[i];
	const int pressureFactor = AddSaturating(3, SaturateToInt(sim.pressure[y / CELL][x / CELL]));
	for (int dx = -1; dx <= 1; dx++)
		for (int dy = -1; dy <= 1; dy++) {
			const int px = x + dx, py = y + dy;
			const MapEntry entry = pmap[py][px];
			if (!entry)
				continue;
			const int slot = SlotOf(entry);
			Particle &met = parts[slot];
			switch (TypeOf(entry)) {
			case PT_WATR:
				if (Random() % 20 < 3)
					sim.ChangeParticleType(slot, px, py, PT_DSTW);
				[[fallthrough]];
			case PT_ICEI:
			case PT_SNOW:
				self.vx *= 0.995f;
				self.vy *= 0.995f;
				break;
			case PT_DUST:
				if (OneIn(20))
					sim.ChangeParticleType(slot, px, py, PT_FWRK);
				break;
			case PT_OIL:
			case PT_DESL:
				if (Transmutes())
					sim.ChangeParticleType(slot, px, py, PT_GAS);
				break;
			case PT_GUNP:
				if (Transmutes())
					sim.ChangeParticleType(slot, px, py, PT_DUST);
				break;
			case PT_NITR:
				if (Transmutes())
					sim.ChangeParticleType(slot, px, py, PT_DESL);
				break;
			case PT_PLEX:
				if (Transmutes())
					sim.ChangeParticleType(slot, px, py, PT_GOO);
				break;
			case PT_PLUT:
				if (Random() % 1000 < pressureFactor)
					Fission(sim, i, x, y, surroundSpace, nt, slot, px, py);
				break;
			case PT_PLNT:
			case PT_COAL:
				if (OneIn(20))
					sim.CreateParticle(slot, px, py, PT_WOOD);
				break;
			case PT_ACID:
				if (OneIn(20))
					sim.CreateParticle(slot, px, py, PT_ISOZ);
				break;
			case PT_YEST:
				sim.ChangeParticleType(slot, px, py, PT_DYST);
				break;
			case PT_DYST:
				if (Transmutes())
					sim.ChangeParticleType(slot, px, py, PT_YEST);
				break;
			case PT_BCOL:
				if (OneIn(20))
					sim.CreateParticle(slot, px, py, PT_SAWD);
				break;
			case PT_DEUT:
				if (Random() % 1000 < std::int64_t(pressureFactor) + 1 + met.life / 100)
					BurstHeavyWater(sim, slot, px, py);
				break;
			case PT_FWRK:
				if (OneIn(20))
					met.ctype = PT_DUST;
				break;
			case PT_TTAN:
				if (OneIn(20)) {
					sim.KillParticle(i);
					return 1;
				}
				break;
			case PT_EXOT:
				if (OneIn(20))
					met.life = 1500;
				break;
			case PT_RFRG:
				sim.CreateParticle(slot, px, py, Random() % 2 ? PT_GAS : PT_CAUS);
				break;
			default:
				break;
			}
		}
	return 0;
}

int Element_NEUT::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &, int &, int &,
                           int &firea, int &firer, int &fireg, int &fireb)
{
	firea = 120;
	firer = 10;
	fireg = 80;
	fireb = 120;
	pixelMode |= FIRE_ADD;
	return 1;
}
