#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"
#include <algorithm>

// Broken metal: the heat step decides what it melts into.
Element_BRMT::Element_BRMT()
{
	Name = "BRMT";
	Colour = 0x705060;
	MakePowder(*this);
	MoveLikeSand(*this);
	Meltable = 2;
	Hardness = 2;
	Weight = 90;
	HeatConduct = 211;
	Properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
	HighTemperature = 1273.0f;
	HighTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it melts into
	Description = "Broken metal. Created when iron rusts or when metals break from pressure.";
	Update = &Element_BRMT::update;
}

int Element_BRMT::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	const float temp = parts[i].temp;
	if (!(temp > 523.15f))
		return 0;
	// Hot rust and broken electronics make thermite, less often the hotter they are.
	const int factor = std::max(SaturateToInt((temp - 523.15f) * 2.0f + 1000.0f), 2);
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = pmap[y + dy][x + dx];
		if (TypeOf(r) != PT_BREC || Random() % factor != 0)
			continue;
		if (Random() % 2)
			sim.CreateParticle(SlotOf(r), x + dx, y + dy, PT_THRM);
		else
			sim.CreateParticle(i, x, y, PT_THRM);
	}
	return 0;
}
