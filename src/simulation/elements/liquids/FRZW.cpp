#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"

// Freeze water, made when freeze powder melts; no menu offers it.
Element_FRZW::Element_FRZW()
{
	Name = "FRZW";
	Colour = 0x1020C0;
	ShowInMenu(*this, SC_CRACKER);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 30;
	Temperature = 120.0f;
	HeatConduct = 29;
	Properties = TYPE_LIQUID | PROP_LIFE_DEC;
	LowTemperature = 53.0f;
	LowTemperatureTransition = PT_ICEI;
	Description = "Freeze water. Hybrid liquid formed when Freeze powder melts.";
	Update = &Element_FRZW::update;
}

namespace
{
// Freeze water spreads into plain water around it.
void SpreadIntoWater(Simulation &sim, int x, int y, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = pmap[y + dy][x + dx];
		if (TypeOf(r) == PT_WATR && OneIn(14))
			sim.ChangeParticleType(SlotOf(r), x + dx, y + dy, PT_FRZW);
	}
}

// The older the freeze water, the likelier it freezes; spent water may freeze at once.
bool FreezesNow(int life)
{
	if (life == 0 && OneIn(192))
		return true;
	return 100 - double(life) > double(Random() % 50000);
}
} // namespace

int Element_FRZW::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	SpreadIntoWater(sim, x, y, pmap);
	if (FreezesNow(parts[i].life)) {
		// The ice remembers it was freeze water and keeps cooling.
		if (!Retype(sim, i, x, y, PT_ICEI))
			return 1;
		parts[i].ctype = PT_FRZW;
		parts[i].temp = ClampTemperature(parts[i].temp - 200.0f);
	}
	return 0;
}
