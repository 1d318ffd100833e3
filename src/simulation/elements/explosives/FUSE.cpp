#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/explosives/Fuses.h"

namespace
{
constexpr float CrumblingPressure = 2.7f;
// A fuse this hot may light itself.
constexpr float SelfLightingTemperature = 973.15f;
// FUSE tmp: above this it is whole; at Lit and below it counts down to powder.
constexpr int Whole = 40;
} // namespace

// A lit fuse smoulders for 40 frames, spitting plasma now and then, and ends as plasma.
// Sparks light it at once; heat lights it now and then. Pressure crumbles it to powder.
int Element_FUSE::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	if (fuse::Smoulder(sim, i, x, y, 100) == fuse::Burning::Out)
		return 1;
	Particle &self = parts[i];
	if (sim.pressure[y / CELL][x / CELL] > CrumblingPressure && self.tmp > Whole) {
		self.tmp = Whole - 1;
	} else if (self.tmp <= 0) {
		sim.CreateParticle(i, x, y, PT_FSEP);
		return 1;
	} else if (self.tmp < Whole) {
		self.tmp--;
	}
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (!entry)
			continue;
		// A spark lights it at once; heat only now and then.
		if (TypeOf(entry) == PT_SPRK || (self.temp >= SelfLightingTemperature && OneIn(20)))
			fuse::Light(self);
	}
	return 0;
}

// A slow fuse that burns down into plasma.
Element_FUSE::Element_FUSE()
{
	Name = "FUSE";
	Colour = 0x0A5706;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 20;
	HeatConduct = 200;
	Description = "Burns slowly. Ignites at somewhat high temperatures or with electricity.";
	Update = &Element_FUSE::update;
}
