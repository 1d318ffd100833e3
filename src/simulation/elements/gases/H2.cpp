#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/gases/Gases.h"

namespace
{
// Under more pressure than this nothing burns, though hydrogen still cracks diesel.
constexpr float QuenchingPressure = 45.0f;
constexpr float CrackingPressure = 8.0f;

// Whether a neighbour sets hydrogen alight; a flame also takes up the hydrogen's heat.
bool Lights(Particle &other, int type)
{
	if (type == PT_FIRE) {
		other.temp = (other.tmp & gas::BurnedOxygen) ? 3473.0f : 2473.15f;
		other.tmp |= gas::BurnedHydrogen;
		return true;
	}
	return (type == PT_PLSM && !gas::IsFusionPlasma(other)) || (type == PT_LAVA && other.ctype != PT_BMTL);
}

// Hot hydrogen under great pressure fuses into noble gas, giving off a neutron, light,
// now and then an electron, and plasma.
int Fuse(Simulation &sim, int i, int x, int y)
{
	const float t0 = sim.parts[i].temp;
	sim.CreateParticle(i, x, y, PT_NBLE);
	sim.parts[i].tmp = 1;
	gas::EmitFusionProducts(sim, x, y, PT_H2, t0, 10, 0x7C0000);
	sim.parts[i].temp = t0 + 750.0f + float(Random() % 500);
	gas::PressureOf(sim, x, y) += 30.0f;
	return 1;
}
} // namespace

// Hydrogen burns next to flame (not under great pressure), cracks diesel into oil and
// water, and fuses when very hot and compressed.
int Element_H2::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	for (auto [dx, dy] : Neighbours<2>) {
		const int nx = x + dx, ny = y + dy;
		const MapEntry entry = pmap[ny][nx];
		if (!entry)
			continue;
		const float pressure = gas::PressureOf(sim, x, y);
		const int rt = TypeOf(entry);
		if (pressure > CrackingPressure && rt == PT_DESL) {
			sim.ChangeParticleType(SlotOf(entry), nx, ny, PT_WATR);
			sim.ChangeParticleType(i, x, y, PT_OIL);
			return 1;
		}
		if (pressure > QuenchingPressure)
			continue;
		if (Lights(parts[SlotOf(entry)], rt)) {
			gas::Ignite(sim, i, x, y, gas::BurnedHydrogen);
			return 1;
		}
	}
	if (double(parts[i].temp) > 2273.15 && gas::PressureOf(sim, x, y) > 50.0f && OneIn(5))
		return Fuse(sim, i, x, y);
	return 0;
}

// Hydrogen burns with oxygen and fuses under heat and pressure.
Element_H2::Element_H2()
{
	Name = "HYGN";
	Colour = 0x5070FF;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	gas::MoveLikeQuickGas(*this, 3.0f);
	Hardness = 0;
	HeatConduct = 251;
	Description = "Hydrogen. Combusts with OXYG to make WATR. Undergoes fusion at high temperature and pressure.";
	Update = &Element_H2::update;
}
