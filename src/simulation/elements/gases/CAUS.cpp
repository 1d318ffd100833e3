#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/gases/Gases.h"
#include <algorithm>
#include <cstdint>

namespace
{
// Below this strength caustic gas dies as soon as it fails to eat something.
constexpr int Exhausted = 50;
constexpr float FreezingPressure = 3.0f;

bool Shrugs(int type)
{
	return type == PT_ACID || type == PT_CAUS || type == PT_RFRG || type == PT_RFGL;
}
} // namespace

// Caustic gas eats through materials like acid, the softer the sooner, heating up as it
// does; it is used up by the cloners and turns gas under pressure into refrigerant.
int Element_CAUS::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	for (auto [dx, dy] : Neighbours<2>) {
		const int nx = x + dx, ny = y + dy;
		const MapEntry entry = pmap[ny][nx];
		if (!entry)
			continue;
		const int rt = TypeOf(entry), r = SlotOf(entry);
		if (rt == PT_GAS) {
			if (sim.pressure[ny / CELL][nx / CELL] > FreezingPressure) {
				sim.ChangeParticleType(r, nx, ny, PT_RFRG);
				if (!Retype(sim, i, x, y, PT_RFRG))
					return 1; // refrigerant is disabled, and the caustic gas went
			}
			continue;
		}
		if (Shrugs(rt))
			continue;
		if (rt == PT_CLNE || rt == PT_PCLN) {
			if (self.life <= Exhausted) {
				sim.KillParticle(i);
				return 1;
			}
			continue;
		}
		const int hardness = sim.elements[rt].Hardness;
		if (Random() % 1000 < hardness) {
			if (self.life < Exhausted) {
				sim.KillParticle(i);
				return 1;
			}
			if (!sim.TypeAtMidpoint(i, r, PT_GLAS)) {
				self.life--;
				self.temp += float(std::max<std::int64_t>(0, 7 * (60 - std::int64_t(hardness))));
				sim.KillParticle(r);
			}
		} else if (self.life <= Exhausted) {
			sim.KillParticle(i);
			return 1;
		}
	}
	return 0;
}

// A gas that eats materials like acid.
Element_CAUS::Element_CAUS()
{
	Name = "CAUS";
	Colour = 0x80FFA0;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	gas::MoveLikeQuickGas(*this, 1.5f);
	Hardness = 0;
	HeatConduct = 70;
	Properties = TYPE_GAS | PROP_DEADLY;
	Description = "Caustic Gas, acts like ACID.";
	Update = &Element_CAUS::update;
}
