#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/granular/Granular.h"

// Yeast grows when warm and dies when hot.
Element_YEST::Element_YEST()
{
	Name = "YEST";
	Colour = 0xEEE0C0;
	MakePowder(*this);
	MoveLikeLightDust(*this);
	Flammable = 15;
	Weight = 80;
	HeatConduct = 70;
	HighTemperature = 373.0f;
	HighTemperatureTransition = PT_DYST;
	Description = "Yeast, grows when warm (~37C).";
	Update = &Element_YEST::update;
}

int Element_YEST::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	// Dead yeast kills the living, though not when the world has no heat.
	for (auto [dx, dy] : Neighbours<1>) {
		if (TypeOf(pmap[y + dy][x + dx]) != PT_DYST)
			continue;
		const bool dies = OneIn(6);
		if (dies && !sim.legacyHeat)
			sim.ChangeParticleType(i, x, y, PT_DYST);
	}
	// Warm yeast grows into one random neighbouring cell.
	const float temp = parts[i].temp;
	if (temp > 303.0f && temp < 317.0f) {
		const int dy = Random() % 3 - 1;
		const int dx = Random() % 3 - 1;
		sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_YEST);
	}
	return 0;
}
