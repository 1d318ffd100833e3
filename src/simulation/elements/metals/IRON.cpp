#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/metals/Metals.h"

// Iron rusts and melts into lava.
Element_IRON::Element_IRON()
{
	Name = "IRON";
	Colour = 0x707070;
	MakeSolidMetal(*this);
	Hardness = 50;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Rusts with salt, can be used for electrolysis of WATR.";
	Update = &Element_IRON::update;
}

namespace
{
// Whether iron beside a particle of type t rusts this frame; one draw where t can rust it.
bool RustsBeside(int t)
{
	switch (t) {
	case PT_WATR:
		return OneIn(1200);
	case PT_SALT:
		return OneIn(47);
	case PT_SLTW:
		return OneIn(67);
	case PT_LO2:
		return true;
	case PT_O2:
		return OneIn(250);
	default:
		return false;
	}
}
} // namespace

int Element_IRON::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	if (parts[i].life)
		return 0;
	for (auto [dx, dy] : Neighbours<1>) {
		if (RustsBeside(TypeOf(pmap[y + dy][x + dx]))) {
			if (!Retype(sim, i, x, y, PT_BMTL))
				return 1;
			parts[i].tmp = Random() % 10 + 20;
			return 0;
		}
	}
	return 0;
}
