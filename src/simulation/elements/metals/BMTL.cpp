#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/metals/Metals.h"

// Breakable metal: the pressure step decides when it breaks.
Element_BMTL::Element_BMTL()
{
	Name = "BMTL";
	Colour = 0x505070;
	MakeSolidMetal(*this);
	Hardness = 1;
	HighPressure = 1.0f;
	HighPressureTransition = SPECIAL_TRANSITION; // the pressure step decides when it breaks
	HighTemperature = 1273.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Breakable metal. Common conductive building material, can melt and break under pressure.";
	Update = &Element_BMTL::update;
}

int Element_BMTL::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &p = parts[i];
	if (p.tmp >= 2) {
		// Rust spreads into the metal around it, weakening as it goes.
		p.tmp--;
		for (auto [dx, dy] : Neighbours<1>) {
			const MapEntry r = pmap[y + dy][x + dx];
			const int t = TypeOf(r);
			if ((t != PT_IRON && t != PT_METL) || !OneIn(100) || !Retype(sim, SlotOf(r), x + dx, y + dy, PT_BMTL))
				continue;
			if (p.tmp > 7) {
				parts[SlotOf(r)].tmp = p.tmp - Random() % 5;
			} else {
				p.tmp = 1;
				parts[SlotOf(r)].tmp = 1;
			}
		}
	} else if (p.tmp == 1 && OneIn(1000)) {
		p.tmp = 0;
		sim.ChangeParticleType(i, x, y, PT_BRMT);
	}
	return 0;
}
