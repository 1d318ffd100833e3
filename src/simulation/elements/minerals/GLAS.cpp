#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Glass refracts light, shatters under pressure and melts into lava.
Element_GLAS::Element_GLAS()
{
	Name = "GLAS";
	Colour = 0x404040;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	HeatConduct = 150;
	Properties = TYPE_SOLID | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_SPARKSETTLE;
	HighTemperature = 1973.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Glass. Meltable. Shatters under pressure, and refracts photons.";
	Update = &Element_GLAS::update;
}

namespace
{
// Out of line, so that glass whose pressure holds returns without a stack frame; the routine
// jumps here.
[[gnu::noinline]] int Shatter(Simulation &sim, int i, int x, int y)
{
	sim.ChangeParticleType(i, x, y, PT_BGLA);
	return 0;
}
} // namespace

int Element_GLAS::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	// A sudden change of pressure breaks glass. The pixel lies in the world, so its cell is
	// found by unsigned division, without a sign to mend.
	Particle &p = parts[i];
	p.pavg0 = p.pavg1;
	p.pavg1 = sim.pressure[unsigned(y) / CELL][unsigned(x) / CELL];
	const float change = p.pavg1 - p.pavg0;
	if (change > 0.25f || change < -0.25f)
		return Shatter(sim, i, x, y);
	return 0;
}
