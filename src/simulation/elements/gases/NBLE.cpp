#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/gases/Gases.h"

namespace
{
constexpr double FusingTemperature = 5273.15;
constexpr float FusingPressure = 100.0f;
// NBLE tmp bit: it has been hot and crushed enough to fuse.
constexpr int Fusing = 1;

// Noble gas fuses into carbon dioxide, giving off a neutron, light, now and then an
// electron, and plasma.
void Fuse(Simulation &sim, int i, int x, int y)
{
	const float t0 = sim.parts[i].temp;
	sim.CreateParticle(i, x, y, PT_CO2);
	gas::EmitFusionProducts(sim, x, y, PT_NBLE, t0, 25, 0xF800000);
	sim.parts[i].temp = t0 + 1750.0f + float(Random() % 500);
	gas::PressureOf(sim, x, y) += 50.0f;
}
} // namespace

// Noble gas fuses when very hot and crushed.
int Element_NBLE::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	if (double(parts[i].temp) > FusingTemperature && gas::PressureOf(sim, x, y) > FusingPressure) {
		parts[i].tmp |= Fusing;
		if (OneIn(5))
			Fuse(sim, i, x, y);
	}
	return 0;
}

// Noble gas conducts and ionises into plasma when sparked.
Element_NBLE::Element_NBLE()
{
	Name = "NBLE";
	Colour = 0xEB4917;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	MoveLikeGas(*this);
	HotAir = 0.001f;
	Hardness = 1;
	PhotonReflectWavelengths = 0x3FFF8000;
	Temperature = 297.15f;
	HeatConduct = 106;
	Properties = TYPE_GAS | PROP_CONDUCTS | PROP_LIFE_DEC;
	Description = "Noble Gas. Diffuses and conductive. Ionizes into plasma when introduced to electricity.";
	Update = &Element_NBLE::update;
}
