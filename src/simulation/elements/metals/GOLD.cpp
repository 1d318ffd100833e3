#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/metals/Metals.h"

// Gold resists corrosion and reflects a few bands of light.
Element_GOLD::Element_GOLD()
{
	Name = "GOLD";
	Colour = 0xDCAD2C;
	MakeSolidMetal(*this);
	Hardness = 0;
	PhotonReflectWavelengths = 0x3C038100;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_LIFE_DEC;
	HighTemperature = 1337.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Corrosion resistant metal, will reverse corrosion of iron.";
	Update = &Element_GOLD::update;
	Graphics = &Element_GOLD::graphics;
}

namespace
{
// Gold turns rusted metal on its row and column back into iron.
void RepairRust(int x, int y, Particle *parts, ParticleMap &pmap, Simulation &sim)
{
	for (int attempt = 0; attempt < 8; attempt++) {
		const int r = Random();
		const int rx = r % 9 - 4, ry = (r >> 4) % 9 - 4;
		if ((rx == 0) == (ry == 0))
			continue;
		const MapEntry n = pmap[y + ry][x + rx];
		if (TypeOf(n) == PT_BMTL && parts[SlotOf(n)].tmp) {
			parts[SlotOf(n)].tmp = 0;
			sim.ChangeParticleType(SlotOf(n), x + rx, y + ry, PT_IRON);
		}
	}
}
} // namespace

int Element_GOLD::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	RepairRust(x, y, parts, pmap, sim);
	if (parts[i].life == 0) {
		// A fresh spark four pixels away jumps onto the gold.
		constexpr Offset far[] = {{-4, 0}, {4, 0}, {0, -4}, {0, 4}};
		for (const Offset &o : far) {
			const MapEntry r = pmap[y + o.dy][x + o.dx];
			const int life = parts[SlotOf(r)].life;
			if (TypeOf(r) == PT_SPRK && life != 0 && life <= 3) {
				if (!Retype(sim, i, x, y, PT_SPRK))
					return 1; // sparks are disabled, and the gold went
				parts[i].life = 4;
				parts[i].ctype = PT_GOLD;
			}
		}
	}
	const MapEntry energy = sim.photons[y][x];
	if (TypeOf(energy) == PT_NEUT && OneIn(7))
		sim.KillParticle(SlotOf(energy));
	return 0;
}

int Element_GOLD::graphics(GraphicsContext &, const Particle &, int, int, int &, int &, int &colr, int &colg, int &colb,
                           int &, int &, int &, int &)
{
	// Gold glitters: one draw gives each channel its own small jitter.
	const int r = Random();
	colr += r % 10 - 5;
	colg += (r >> 4) % 10 - 5;
	colb += (r >> 8) % 10 - 5;
	return 0;
}
