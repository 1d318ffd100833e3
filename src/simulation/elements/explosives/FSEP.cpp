#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/explosives/Fuses.h"
#include "simulation/elements/granular/Granular.h"

namespace
{
// Fuse powder this hot may light from anything beside it.
constexpr float SelfLightingTemperature = 673.15f;
} // namespace

// Fuse powder burns like a fuse, spitting plasma more often, and catches from a spark
// only now and then.
int Element_FSEP::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	const fuse::Burning burning = fuse::Smoulder(sim, i, x, y, 10);
	if (burning != fuse::Burning::Unlit)
		return burning == fuse::Burning::Out;
	Particle &self = parts[i];
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (!entry || (TypeOf(entry) != PT_SPRK && self.temp < SelfLightingTemperature))
			continue;
		if (self.life > fuse::Unlit && OneIn(15))
			self.life = fuse::Lit;
	}
	return 0;
}

// The loose powder of a crumbled fuse.
Element_FSEP::Element_FSEP()
{
	Name = "FSEP";
	Colour = 0x63AD5F;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	MoveLikeLightDust(*this);
	Weight = 70;
	HeatConduct = 70;
	Description = "Fuse Powder. Burns slowly like FUSE.";
	Update = &Element_FSEP::update;
}
