#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/Around.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"

// Ice cools the air and crushes into snow; the heat step decides what it melts into from its ctype.
Element_ICEI::Element_ICEI()
{
	Name = "ICE";
	Colour = 0xA0C0FF;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	HotAir = -0.0003f;
	Hardness = 20;
	Temperature = 245.15f;
	HeatConduct = 46;
	Properties = TYPE_SOLID | PROP_NEUTPASS | PROP_LIFE_DEC;
	HighPressure = 0.8f;
	HighPressureTransition = PT_SNOW;
	HighTemperature = 252.05f;
	HighTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it melts into
	Description = "Crushes under pressure. Cools down air.";
	Update = &Element_ICEI::update;
}

namespace
{
// What ice reacts to beside it: salt and salt water melt it, freeze powder freezes into it.
// Inside a block of ice, the most of it, that is told in one look.
constexpr TypeSet icePartners{{PT_SALT, PT_SLTW, PT_FRZZ}, PT_ICEI};

// Out of line, so that ice with none of them beside it returns without the stack frame that
// this scan needs; the routine jumps here. Returns the routine's 0.
[[gnu::noinline]] int ReactToNeighbours(Simulation &sim, int i, int x, int y, Particle *parts, ParticleMap &pmap)
{
	if (!icePartners.AnyAround(pmap, x, y))
		return 0;
	const MapAround around(pmap, x, y);
#pragma GCC unroll 8
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = around(dx, dy);
		switch (TypeOf(r)) {
		case PT_SALT:
		case PT_SLTW:
			// Salt melts ice that is warmer than salt water freezes.
			if (parts[i].temp > sim.elements[PT_SLTW].LowTemperature && OneIn(200)) {
				sim.ChangeParticleType(i, x, y, PT_SLTW);
				sim.ChangeParticleType(SlotOf(r), x + dx, y + dy, PT_SLTW);
				return 0;
			}
			break;
		case PT_FRZZ:
			if (OneIn(200) && Retype(sim, SlotOf(r), x + dx, y + dy, PT_ICEI))
				parts[SlotOf(r)].ctype = PT_FRZW;
			break;
		default:
			break;
		}
	}
	return 0;
}
} // namespace

int Element_ICEI::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	// Ice made from freeze water keeps getting colder.
	if (parts[i].ctype == PT_FRZW)
		parts[i].temp = ClampTemperature(parts[i].temp - 1.0f);
	if (icePartners.SurelyNoneAround(pmap, x, y))
		return 0;
	return ReactToNeighbours(sim, i, x, y, parts, pmap);
}
