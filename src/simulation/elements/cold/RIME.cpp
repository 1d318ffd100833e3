#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"

// Rime melts back into water.
Element_RIME::Element_RIME()
{
	Name = "RIME";
	Colour = 0xCCCCCC;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this, 0.0f);
	Temperature = 243.15f;
	HeatConduct = 100;
	HighTemperature = 273.15f;
	HighTemperatureTransition = PT_WATR;
	Description = "Solid, created when steam cools rapidly and goes through sublimation.";
	Update = &Element_RIME::update;
}

int Element_RIME::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	// A spark or lingering fog turns rime into fog.
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = pmap[y + dy][x + dx];
		if (TypeOf(r) == PT_SPRK) {
			if (!Retype(sim, i, x, y, PT_FOG))
				return 1; // fog is disabled, and the rime went
			parts[i].life = Random() % 50 + 60;
		} else if (TypeOf(r) == PT_FOG && parts[SlotOf(r)].life > 0) {
			if (!Retype(sim, i, x, y, PT_FOG))
				return 1;
			parts[i].life = parts[SlotOf(r)].life;
		}
	}
	return 0;
}
