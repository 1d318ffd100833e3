#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/machines/Forces.h"

#include <cstdint>

// Pushes or pulls along a line away from a spark.
Element_FRAY::Element_FRAY()
{
	Name = "FRAY";
	Colour = 0x00BBFF;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	Temperature = 293.15f;
	HeatConduct = 0;
	Description = "Force Emitter. Pushes or pulls objects based on its temperature. Use like ARAY.";
	Update = &Element_FRAY::update;
}

// A spark beside it fires a beam of force the other way, as far as tmp says.
int Element_FRAY::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	constexpr int DefaultRange = 10;
	const Particle &self = parts[i];
	const std::int64_t range = self.tmp > 0 ? self.tmp : DefaultRange;
	// Pushing above 0 C, pulling below.
	const double push = (double(self.temp) - 273.15) * 0.1;
	for (auto [rx, ry] : Neighbours<1>) {
		if (TypeOf(pmap[y + ry][x + rx]) != PT_SPRK)
			continue;
		const int sx = -rx, sy = -ry;
		int nx = x + sx, ny = y + sy;
		for (std::int64_t n = 1; n <= range + 1 && InWorld(nx, ny); n++, nx += sx, ny += sy) {
			Particle *target = ParticleOn(sim, nx, ny);
			if (!target || (sim.elements[target->type].Properties & TYPE_SOLID))
				continue;
			target->vx = float(target->vx + sx * push);
			target->vy = float(target->vy + sy * push);
		}
	}
	return 0;
}
