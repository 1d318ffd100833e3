#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/gases/Gases.h"
#include <cstdint>
#include <cstdlib>

namespace
{
// Oxygen fuses only where Newtonian gravity pulls this hard.
constexpr int CrushingGravity = 20;

bool InCrushingGravity(const Simulation &sim, int x, int y)
{
	const std::int64_t gx = SaturateToInt(sim.gravityX[y / CELL][x / CELL]);
	const std::int64_t gy = SaturateToInt(sim.gravityY[y / CELL][x / CELL]);
	return std::llabs(gx) + std::llabs(gy) > CrushingGravity;
}

// Oxygen fuses into broken metal with neutrons, light, plasma and gravity, and slams
// the pressure of its cell to the top.
void Fuse(Simulation &sim, int i, int x, int y)
{
	sim.CreateParticle(i, x, y, PT_BRMT);
	gas::Emit(sim, x, y, PT_NEUT, MAX_TEMP);
	const int photon = gas::Emit(sim, x, y, PT_PHOT, MAX_TEMP);
	if (photon >= 0)
		sim.parts[photon].tmp = 1;
	gas::EmitPlasma(sim, x, y, PT_O2, MAX_TEMP);
	gas::Emit(sim, x, y, PT_GRVT, MAX_TEMP);
	sim.parts[i].temp = MAX_TEMP;
	gas::PressureOf(sim, x, y) = 256.0f;
}
} // namespace

// Oxygen feeds a flame beside it and burns itself; every further flame lights it again.
// In a star's gravity, hot and crushed, it fuses.
int Element_O2::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (!entry)
			continue;
		Particle &other = parts[SlotOf(entry)];
		if (TypeOf(entry) == PT_FIRE) {
			const int r = Random();
			other.temp += float(r % 100);
			if (other.tmp & gas::BurnedHydrogen)
				other.temp = 3473.0f;
			other.tmp |= gas::BurnedOxygen;
			gas::Ignite(sim, i, x, y, gas::BurnedOxygen);
		} else if (TypeOf(entry) == PT_PLSM && !gas::IsFusionPlasma(other)) {
			gas::Ignite(sim, i, x, y, gas::BurnedOxygen);
		}
	}
	if (double(parts[i].temp) > 9973.15 && gas::PressureOf(sim, x, y) > 250.0f && InCrushingGravity(sim, x, y) &&
	    OneIn(5))
		Fuse(sim, i, x, y);
	return 0;
}

// Oxygen burns with hydrogen and liquefies when very cold.
Element_O2::Element_O2()
{
	Name = "OXYG";
	Colour = 0x80A0FF;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	gas::MoveLikeQuickGas(*this, 3.0f);
	Hardness = 0;
	HeatConduct = 70;
	LowTemperature = 90.0f;
	LowTemperatureTransition = PT_LO2;
	Description = "Oxygen gas. Ignites easily.";
	Update = &Element_O2::update;
}
