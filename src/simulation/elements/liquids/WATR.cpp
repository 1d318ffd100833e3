#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/Around.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/liquids/Aqueous.h"

// Water conducts, freezes, boils and puts out fires.
Element_WATR::Element_WATR()
{
	Name = "WATR";
	Colour = 0x2030D0;
	MakeWater(*this);
	HeatConduct = 29;
	Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_LIFE_DEC;
	Description = "Water. Conducts electricity, freezes, and extinguishes fires.";
	Update = &Element_WATR::update;
}

namespace
{
// What water reacts to beside it: salt to dissolve, rubidium to set off, fire to put out,
// salt water to mix with. Inside a pool, where nearly every drop is, that is told in one look.
constexpr TypeSet waterPartners{{PT_SALT, PT_RBDM, PT_LRBD, PT_FIRE, PT_SLTW}, PT_WATR};

// Out of line, so that water inside a pool returns without the stack frame that this scan
// needs. 1 when the water went.
[[gnu::noinline]] int ReactToNeighbours(Simulation &sim, int i, int x, int y, Particle *parts, ParticleMap &pmap)
{
	if (!waterPartners.AnyAround(pmap, x, y))
		return 0;
	const MapAround around(pmap, x, y);
#pragma GCC unroll 8
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = around(dx, dy);
		if (!r)
			continue;
		const int nx = x + dx, ny = y + dy;
		switch (TypeOf(r)) {
		case PT_SALT:
			if (!DissolveSalt(sim, i, x, y, r, nx, ny))
				return 1;
			break;
		case PT_RBDM:
		case PT_LRBD:
			if ((sim.legacyHeat || parts[i].temp > 285.15f) && OneIn(100) && !IgniteAsWater(sim, i, x, y, parts))
				return 1;
			break;
		case PT_FIRE:
			// The fire water itself became is not put out by water.
			if (parts[SlotOf(r)].ctype != PT_WATR) {
				if (QuenchFire(sim, i, r))
					return 1;
			}
			break;
		case PT_SLTW:
			if (OneIn(2000) && !Retype(sim, i, x, y, PT_SLTW))
				return 1;
			break;
		default:
			break;
		}
	}
	return 0;
}
} // namespace

int Element_WATR::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	if (waterPartners.SurelyNoneAround(pmap, x, y))
		return 0;
	return ReactToNeighbours(sim, i, x, y, parts, pmap);
}
