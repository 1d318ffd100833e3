#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include <bit>
#include <cmath>

// Refrigerant gas liquefies under pressure.
Element_RFRG::Element_RFRG()
{
	Name = "RFRG";
	Colour = 0x72D2D4;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	Advection = 1.2f;
	AirLoss = 0.99f;
	Loss = 0.3f;
	Collision = -0.1f;
	Diffusion = 1.3f;
	HotAir = 0.0001f;
	Hardness = 20;
	HeatConduct = 3;
	Properties = TYPE_GAS | PROP_DEADLY;
	HighPressure = 2.0f;
	HighPressureTransition = PT_RFGL;
	Description = "Refrigerant. Heats up and liquefies under pressure.";
	Update = &Element_RFRG::update;
}

int Element_RFRG::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	// The refrigerant follows the gas law against the pressure it felt last frame, kept
	// as float bits in tmp (saves carry them).
	Particle &p = parts[i];
	const float pressure = sim.pressure[y / CELL][x / CELL];
	const float old = std::bit_cast<float>(p.tmp);
	const float factor = (pressure + 257.0f) / (257.0f + old);
	// A factor from a broken stored pressure would spread NaN through the world's heat.
	if (std::isfinite(factor))
		p.temp = ClampTemperature(factor * p.temp);
	p.tmp = std::bit_cast<int>(pressure);
	return 0;
}
