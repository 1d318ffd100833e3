#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/granular/Granular.h"

// Anti-air: falls upwards and is pushed against the wind.
Element_ANAR::Element_ANAR()
{
	Name = "ANAR";
	Colour = 0xFFFFEE;
	MakePowder(*this);
	Advection = -0.7f;
	AirDrag = -0.02f;
	AirLoss = 0.96f;
	Loss = 0.8f;
	Collision = 0.1f;
	Gravity = -0.1f;
	Weight = 85;
	HeatConduct = 70;
	Description = "Anti-air. Very light dust, which behaves opposite gravity.";
	Update = &Element_ANAR::update;
}

int Element_ANAR::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	// Cold flame catches on anti-air, freezing both and drawing the air in.
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = pmap[y + dy][x + dx];
		if (TypeOf(r) != PT_CFLM || !OneIn(4))
			continue;
		if (!Retype(sim, i, x, y, PT_CFLM))
			return 1; // cold flame is disabled, and the anti-air went
		parts[i].life = Random() % 150 + 50;
		parts[i].temp = 0.0f;
		parts[SlotOf(r)].temp = 0.0f;
		sim.pressure[y / CELL][x / CELL] -= 0.5f;
	}
	return 0;
}
