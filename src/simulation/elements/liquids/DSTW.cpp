/*
 * Builds distilled water on the shared MakeWater settings, then lets each update react with
 * adjacent salt, other waters, rubidium and fire. When a reaction removes the particle, the update
 * returns 1 at once.
 */
#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/liquids/Aqueous.h"

// Distilled water does not conduct.
Element_DSTW::Element_DSTW()
{
	Name = "DSTW";
	Colour = 0x1020C0;
	MakeWater(*this);
	HeatConduct = 23;
	Properties = TYPE_LIQUID | PROP_NEUTPASS;
	Description = "Distilled water, does not conduct electricity.";
	Update = &Element_DSTW::update;
}

int Element_DSTW::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = pmap[y + dy][x + dx];
		if (!r)
			continue;
		const int nx = x + dx, ny = y + dy;
		switch (TypeOf(r)) {
		case PT_SALT:
			if (!DissolveSalt(sim, i, x, y, r, nx, ny))
				return 1;
			break;
		case PT_SLTW:
			// The second draw happens only if the first fails, so turning into plain water (about
			// 1 in 100) is far likelier than turning salty (1 in 2000).
			if (OneIn(2000)) {
				if (!Retype(sim, i, x, y, PT_SLTW))
					return 1;
			} else if (OneIn(100) && !Retype(sim, i, x, y, PT_WATR)) {
				return 1;
			}
			break;
		case PT_WATR:
			if (OneIn(100) && !Retype(sim, i, x, y, PT_WATR))
				return 1;
			break;
		case PT_RBDM:
		case PT_LRBD:
			if ((sim.legacyHeat || parts[i].temp > 12.0f) && OneIn(100)) {
				if (!Retype(sim, i, x, y, PT_FIRE))
					return 1;
				parts[i].life = 4;
			}
			break;
		case PT_FIRE:
			// True means this particle boiled away too, so slot i must not be used again.
			if (QuenchFire(sim, i, r))
				return 1;
			break;
		default:
			break;
		}
	}
	return 0;
}
