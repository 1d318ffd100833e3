#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/special/Shields.h"

// The strongest shield.
Element_SHLD4::Element_SHLD4()
{
	Name = "SHD4";
	Colour = 0x212121;
	MakeShield(*this, 40.0f);
	MenuSection = SC_CRACKER;
	Description = "Shield lvl 4.";
	Update = &Element_SHLD4::update;
}

// A spark grows active shield around itself; while active it raises level 2 next to it,
// and it very slowly seeds new shield.
int Element_SHLD4::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		const int type = TypeOf(entry);
		if (!entry) {
			if (OneIn(5500))
				SeedShield(sim, i, x, y, x + dx, y + dy);
		} else if (type == PT_SPRK && parts[i].life == 0)
			GrowAroundSpark(sim, x + dx, y + dy, true);
		else if (type == PT_SHLD2 && parts[i].life > 3)
			UpgradeShield(sim, SlotOf(entry), x + dx, y + dy, PT_SHLD3);
	}
	return 0;
}
