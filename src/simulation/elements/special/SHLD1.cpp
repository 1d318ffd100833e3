#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/special/Shields.h"

// A shield that grows when sparked.
Element_SHLD1::Element_SHLD1()
{
	Name = "SHLD";
	Colour = 0xAAAAAA;
	MakeShield(*this, 7.0f);
	MenuVisible = 1;
	MenuSection = SC_SOLIDS;
	Description = "Shield, spark it to grow.";
	Update = &Element_SHLD1::update;
}

// A spark grows new shield around itself and may raise this one to level 2; level 3
// next to it raises it too.
int Element_SHLD1::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		const int type = TypeOf(entry);
		if (type == PT_SPRK && parts[i].life == 0) {
			if (Random() % 40 < 11)
				UpgradeShield(sim, i, x, y, PT_SHLD2);
			GrowAroundSpark(sim, x + dx, y + dy, false);
		} else if (type == PT_SHLD3 && Random() % 5 < 2)
			UpgradeShield(sim, i, x, y, PT_SHLD2);
	}
	return 0;
}
