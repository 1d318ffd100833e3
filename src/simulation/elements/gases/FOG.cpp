#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include <algorithm>
#include <climits>
#include <cstdint>

// Fog freezes into rime on solids unless sparks keep stirring it.
int Element_FOG::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (!entry)
			continue;
		const int rt = TypeOf(entry);
		if (sim.elements[rt].Properties & TYPE_SOLID) {
			const int r = Random();
			if (r % 10 == 0 && self.life == 0 && rt != PT_CLNE && rt != PT_PCLN && !Retype(sim, i, x, y, PT_RIME))
				return 1; // rime is disabled, and the fog went
		}
		if (rt == PT_SPRK) {
			const int stir = Random() % 20;
			self.life = int(std::min(std::int64_t(self.life) + stir, std::int64_t(INT_MAX)));
		}
	}
	return 0;
}

// Cold fog that freezes into rime next to solids.
Element_FOG::Element_FOG()
{
	Name = "FOG";
	Colour = 0xAAAAAA;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	Advection = 0.8f;
	AirLoss = 0.4f;
	Loss = 0.7f;
	Collision = -0.1f;
	Diffusion = 0.99f;
	Temperature = 243.15f;
	HeatConduct = 100;
	Properties = TYPE_GAS | PROP_LIFE_DEC;
	HighTemperature = 373.15f;
	HighTemperatureTransition = PT_WTRV;
	Description = "Fog, created when an electric current is passed through RIME.";
	Update = &Element_FOG::update;
}
