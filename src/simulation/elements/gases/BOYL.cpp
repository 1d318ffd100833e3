#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include <cmath>

namespace
{
// Moves a pressure a thousandth of the way to its target.
void PullToward(float &pressure, double target)
{
	pressure = float(pressure + (target - pressure) * 0.001);
}
} // namespace

// Boyle gas pushes the air around it toward a pressure set by its heat, and makes water
// and fog with oxygen and water.
int Element_BOYL::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	const double limit = 0.01 * parts[i].temp;
	const int cx = x / CELL, cy = y / CELL;
	// A temperature of no number has no pressure to pull toward.
	if (std::isfinite(limit)) {
		for (int row : {cy, cy + 1, cy - 1}) {
			float &pressure = sim.pressure[row][cx];
			if (pressure < limit)
				PullToward(pressure, limit);
		}
		PullToward(sim.pressure[cy][cx + 1], limit);
		PullToward(sim.pressure[cy + 1][cx + 1], limit);
		PullToward(sim.pressure[cy][cx - 1], limit);
		PullToward(sim.pressure[cy - 1][cx - 1], limit);
	}
	for (auto [dx, dy] : Neighbours<1>) {
		const int nx = x + dx, ny = y + dy;
		const MapEntry entry = pmap[ny][nx];
		if (TypeOf(entry) == PT_WATR) {
			if (OneIn(30))
				sim.ChangeParticleType(SlotOf(entry), nx, ny, PT_FOG);
		} else if (TypeOf(entry) == PT_O2) {
			if (OneIn(9)) {
				sim.KillParticle(SlotOf(entry));
				sim.ChangeParticleType(i, x, y, PT_WATR);
				sim.pressure[cy][cx] += 4.0f;
			}
		}
	}
	return 0;
}

// A gas whose pressure rises with its temperature.
Element_BOYL::Element_BOYL()
{
	Name = "BOYL";
	Colour = 0x0A3200;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	MoveLikeGas(*this);
	Diffusion = 0.18f;
	Hardness = 1;
	Temperature = 297.15f;
	HeatConduct = 42;
	Description = "Boyle, variable pressure gas. Expands when heated.";
	Update = &Element_BOYL::update;
}
