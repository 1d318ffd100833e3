#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/special/Shields.h"

// The second level of shield, grown from the first.
Element_SHLD2::Element_SHLD2()
{
	Name = "SHD2";
	Colour = 0x777777;
	MakeShield(*this, 15.0f);
	MenuSection = SC_CRACKER;
	Description = "Shield lvl 2.";
	Update = &Element_SHLD2::update;
}

// A spark grows active shield around itself and may raise this one to level 3, as
// level 4 next to it does; while active it spreads into empty space.
int Element_SHLD2::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		const int type = TypeOf(entry);
		if (!entry) {
			if (parts[i].life > 0)
				sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_SHLD1);
		} else if (type == PT_SPRK && parts[i].life == 0) {
			if (OneIn(8))
				UpgradeShield(sim, i, x, y, PT_SHLD3);
			GrowAroundSpark(sim, x + dx, y + dy, true);
		} else if (type == PT_SHLD4 && Random() % 5 < 2)
			UpgradeShield(sim, i, x, y, PT_SHLD3);
	}
	return 0;
}
