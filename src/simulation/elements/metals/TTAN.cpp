#include "common/Random.h"
#include "simulation/Air.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/metals/Metals.h"

// Titanium blocks the air and melts only when very hot.
Element_TTAN::Element_TTAN()
{
	Name = "TTAN";
	Colour = 0x909090;
	MakeSolidMetal(*this);
	Hardness = 50;
	HighTemperature = 1941.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Titanium. Higher melting temperature than most other metals, blocks all air pressure.";
	Update = &Element_TTAN::update;
}

int Element_TTAN::update(Simulation &sim, int i, int x, int y, int, int nt, Particle *parts, ParticleMap &pmap)
{
	// Titanium walls itself in against air and heat unless it stands nearly alone.
	int joined = 0;
	constexpr Offset direct[] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}};
	for (const Offset &o : direct)
		joined += TypeOf(pmap[y + o.dy][x + o.dx]) == PT_TTAN;
	if (nt < 3 || parts[i].tmp || (nt <= 6 && joined > 1)) {
		sim.airField->blockAir[y / CELL][x / CELL] = 1;
		sim.airField->blockHeat[y / CELL][x / CELL] = 8;
	}
	return 0;
}
