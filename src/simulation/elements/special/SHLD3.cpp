#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/special/Shields.h"

// The third level of shield.
Element_SHLD3::Element_SHLD3()
{
	Name = "SHD3";
	Colour = 0x444444;
	MakeShield(*this, 25.0f);
	MenuSection = SC_CRACKER;
	Description = "Shield lvl 3.";
	Update = &Element_SHLD3::update;
}

// A spark grows active shield around itself and rarely raises this one to level 4;
// while active it raises level 1 next to it, and it slowly seeds new shield.
int Element_SHLD3::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		const int type = TypeOf(entry);
		if (!entry) {
			if (OneIn(2500))
				SeedShield(sim, i, x, y, x + dx, y + dy);
		} else if (type == PT_SPRK && parts[i].life == 0) {
			if (Random() % 500 < 3)
				UpgradeShield(sim, i, x, y, PT_SHLD4);
			GrowAroundSpark(sim, x + dx, y + dy, true);
		} else if (type == PT_SHLD1 && parts[i].life > 3)
			UpgradeShield(sim, SlotOf(entry), x + dx, y + dy, PT_SHLD2);
	}
	return 0;
}
