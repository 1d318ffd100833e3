/*
 * Growth moves a single tip: each successful step creates a vine in an empty neighbouring pixel
 * and turns the old one into PT_PLNT. Now and then the tip becomes plant without a successor,
 * which ends that vine. A tip with no room stays a vine and keeps its highest heat in tmp2.
 */
#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"

// Vines creep and grow along wood.
Element_VINE::Element_VINE()
{
	Name = "VINE";
	Colour = 0x079A00;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this, 0.95f);
	Flammable = 20;
	Hardness = 10;
	HeatConduct = 65;
	HighTemperature = 573.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Vine, can grow along WOOD.";
	Update = &Element_VINE::update;
}

int Element_VINE::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	// A vine grows one step in a random direction and leaves plant behind it.
	Particle &p = parts[i];
	// One random number decides everything: r = 37 gives rx 0 and ry -1, and 37 >> 4 = 2 is no
	// multiple of 15, so it tries to grow.
	const int r = Random();
	const int rx = r % 3 - 1, ry = (r >> 2) % 3 - 1;
	if (rx || ry) {
		if ((r >> 4) % 15 == 0) {
			if (!Retype(sim, i, x, y, PT_PLNT))
				return 1;
		} else if (!pmap[y + ry][x + rx]) {
			const int grown = sim.CreateParticle(PLACE_PLAIN, x + rx, y + ry, PT_VINE);
			if (grown < 0)
				return 0;
			parts[grown].temp = p.temp;
			if (!Retype(sim, i, x, y, PT_PLNT))
				return 1;
		}
	}
	if (p.temp > 350.0f && p.temp > float(p.tmp2))
		p.tmp2 = SaturateToInt(p.temp);
	return 0;
}
