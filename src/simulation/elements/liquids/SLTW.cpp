#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/liquids/Aqueous.h"

// Salt water: hard to freeze; the heat step decides what it boils into.
Element_SLTW::Element_SLTW()
{
	Name = "SLTW";
	Colour = 0x4050F0;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 35;
	HeatConduct = 75;
	Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	LowTemperature = 252.05f;
	LowTemperatureTransition = PT_ICEI;
	HighTemperature = 383.0f;
	HighTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it boils into
	Description = "Saltwater, conducts electricity, difficult to freeze.";
	Update = &Element_SLTW::update;
}

int Element_SLTW::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry r = pmap[y + dy][x + dx];
		if (!r)
			continue;
		const int nx = x + dx, ny = y + dy;
		switch (TypeOf(r)) {
		case PT_FIRE:
			// Spares the fire that water became, as water does.
			if (parts[SlotOf(r)].ctype != PT_WATR) {
				if (QuenchFire(sim, i, r))
					return 1;
			}
			break;
		case PT_PLNT:
			if (OneIn(40))
				sim.KillParticle(SlotOf(r));
			break;
		case PT_SALT:
			if (OneIn(2000))
				sim.ChangeParticleType(SlotOf(r), nx, ny, PT_SLTW);
			break;
		case PT_RBDM:
		case PT_LRBD:
			if ((sim.legacyHeat || parts[i].temp > 285.15f) && OneIn(100) && !IgniteAsWater(sim, i, x, y, parts))
				return 1;
			break;
		default:
			break;
		}
	}
	return 0;
}
