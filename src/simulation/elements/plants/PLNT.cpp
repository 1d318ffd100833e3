#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/Around.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/plants/PlantGrowth.h"

#include <algorithm>

// Plants drink water and grow.
Element_PLNT::Element_PLNT()
{
	Name = "PLNT";
	Colour = 0x0CAC00;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this, 0.95f);
	Flammable = 20;
	Hardness = 10;
	PhotonReflectWavelengths = 0x0007C000;
	HeatConduct = 65;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	HighTemperature = 573.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Plant, drinks water and grows.";
	Update = &Element_PLNT::update;
	Graphics = &Element_PLNT::graphics;
}

namespace
{
// What a plant reacts to beside it: water to drink, lava, wood to climb, smoke to breathe.
// Most plants stand among plants.
constexpr TypeSet plantPartners{{PT_WATR, PT_LAVA, PT_WOOD, PT_SMKE, PT_CO2}, PT_PLNT};

// A plant on wood may send out a vine next to that wood.
void SproutVine(Simulation &sim, Particle &p, int wx, int wy, int surroundSpace, ParticleMap &pmap)
{
	const int r = Random();
	if (!surroundSpace || r % 4 != 0 || p.tmp != 1)
		return;
	const int nx = (r >> 3) % 3 - 1, ny = (r >> 5) % 3 - 1;
	if ((nx || ny) && !pmap[wy + ny][wx + nx]) {
		const int vine = sim.CreateParticle(PLACE_PLAIN, wx + nx, wy + ny, PT_VINE);
		if (vine >= 0)
			sim.parts[vine].temp = p.temp;
	}
}

// A plant that has breathed in smoke breathes out oxygen, and goes on to remember its heat.
// Kept out of line with what follows it, so that the plants that do not breathe out need no
// stack frame.
[[gnu::noinline]] int BreatheOutAndRememberHeat(Simulation &sim, Particle &p, int x, int y, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<1>)
		if (!pmap[y + dy][x + dx])
			sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_O2);
	p.life = 0;
	RememberHeat(p);
	return 0;
}

// Drinks, burns, climbs and breathes beside each neighbour in turn; false when lava set it
// alight and fire, being disabled, took it away.
bool ReactToNeighbours(Simulation &sim, int i, int x, int y, int surroundSpace, Particle *parts, ParticleMap &pmap)
{
	Particle &p = parts[i];
	const RowsAround rows(pmap, y);
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = rows[dy][x + dx];
		const int nx = x + dx, ny = y + dy;
		switch (TypeOf(r)) {
		case PT_WATR:
			if (OneIn(50)) {
				const int grown = sim.CreateParticle(SlotOf(r), nx, ny, PT_PLNT);
				if (grown >= 0)
					parts[grown].life = 0;
			}
			break;
		case PT_LAVA:
			if (OneIn(50)) {
				if (!Retype(sim, i, x, y, PT_FIRE))
					return false;
				p.life = 4;
			}
			break;
		case PT_WOOD:
			SproutVine(sim, p, nx, ny, surroundSpace, pmap);
			break;
		case PT_SMKE:
		case PT_CO2:
			if (OneIn(50)) {
				sim.KillParticle(SlotOf(r));
				p.life = Random() % 60 + 60;
			}
			break;
		default:
			break;
		}
	}
	return true;
}

// What a plant does once it has met its neighbours.
int Grow(Simulation &sim, Particle &p, int x, int y, ParticleMap &pmap)
{
	if (p.life == PlantBreathesOut)
		return BreatheOutAndRememberHeat(sim, p, x, y, pmap);
	RememberHeat(p);
	return 0;
}

// Kept out of line, so that the many plants with nothing beside them to react to return
// without the stack frame that this scan needs.
[[gnu::noinline]] int ReactAndGrow(Simulation &sim, int i, int x, int y, int surroundSpace, Particle *parts,
                                   ParticleMap &pmap)
{
	if (!ReactToNeighbours(sim, i, x, y, surroundSpace, parts, pmap))
		return 1;
	return Grow(sim, parts[i], x, y, pmap);
}

// A plant at the forest's edge or by the water asks its neighbours properly. Out of line, so
// that the plants deep in the forest, told by one look, need no registers saved.
[[gnu::noinline]] int LookAroundAndGrow(Simulation &sim, int i, int x, int y, int surroundSpace, Particle *parts,
                                        ParticleMap &pmap)
{
	if (plantPartners.AnyAround(pmap, x, y))
		return ReactAndGrow(sim, i, x, y, surroundSpace, parts, pmap);
	return Grow(sim, parts[i], x, y, pmap);
}
} // namespace

int Element_PLNT::update(Simulation &sim, int i, int x, int y, int surroundSpace, int, Particle *parts,
                         ParticleMap &pmap)
{
	if (plantPartners.SurelyNoneAround(pmap, x, y))
		return Grow(sim, parts[i], x, y, pmap);
	return LookAroundAndGrow(sim, i, x, y, surroundSpace, parts, pmap);
}

int Element_PLNT::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	// Scorched plants brown, frozen ones pale.
	const float m = std::max(float(cpart.tmp2), cpart.temp);
	if (m > 300.0f) {
		const float d = m - 300.0f;
		colr += int(Clamp(0.2f * d, 0.0f, 58.0f));
		colg -= int(Clamp(0.5f * d, 0.0f, 102.0f));
		colb += int(Clamp(0.2f * d, 0.0f, 70.0f));
	}
	if (m < 273.0f) {
		const float c = 273.0f - m;
		colg += int(Clamp(0.25f * c, 0.0f, 255.0f));
		colb += int(Clamp(float(double(c) * 0.6666666666666666), 0.0f, 255.0f));
	}
	return 0;
}
