/*
 * Sets up a powder that moves like snow and changes type under pressure, in deep cold and on
 * warming. Its update looks for water beside it and gives up the powder to convert one particle.
 */
#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/cold/Cold.h"
#include "simulation/elements/granular/Granular.h"

// Freeze powder: melts into freeze water.
Element_FRZZ::Element_FRZZ()
{
	Name = "FRZZ";
	Colour = 0xC0E0FF;
	MakePowder(*this);
	MoveLikeSnow(*this);
	Hardness = 20;
	Temperature = 253.15f;
	HeatConduct = 46;
	HighPressure = 1.8f;
	HighPressureTransition = PT_SNOW;
	LowTemperature = 50.0f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 273.15f;
	HighTemperatureTransition = PT_FRZW;
	Description = "Freeze powder. When melted, forms ice that always cools. Spreads with regular water.";
	Update = &Element_FRZZ::update;
}

int Element_FRZZ::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	// The powder spends itself turning one water particle into freeze water.
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = pmap[y + dy][x + dx];
		// Each water neighbour gets its own draw, so eight of them give about a 34% chance per
		// update.
		if (TypeOf(r) != PT_WATR || !OneIn(20))
			continue;
		// Life is set only if the retype succeeded; the powder is spent either way.
		if (Retype(sim, SlotOf(r), x + dx, y + dy, PT_FRZW))
			parts[SlotOf(r)].life = 100;
		sim.KillParticle(i);
		return 1;
	}
	return 0;
}
