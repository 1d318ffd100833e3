#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/nuclear/Nuclear.h"

// Plutonium turns into neutrons under pressure.
Element_PLUT::Element_PLUT()
{
	Name = "PLUT";
	Colour = 0x407020;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGrains(*this);
	MoveLikeHeavyIsotope(*this);
	Hardness = 0;
	PhotonReflectWavelengths = 0x001FCE00;
	Weight = 90;
	Temperature = 299.15f;
	HeatConduct = 251;
	Properties = TYPE_PART | PROP_NEUTPASS | PROP_RADIOACTIVE;
	Description = "Plutonium. Heavy, fissile particles. Generates neutrons under pressure.";
	Update = &Element_PLUT::update;
}

// Compressed plutonium decays into a neutron: chance 1 in 100 a frame, then
// (5 x pressure) in 1000.
int Element_PLUT::update(Simulation &sim, int i, int x, int y, int, int, Particle *, ParticleMap &)
{
	if (OneIn(100)) {
		const int k = SaturateToInt(5.0f * sim.pressure[y / CELL][x / CELL]);
		if (Random() % 1000 < k)
			sim.CreateParticle(i, x, y, PT_NEUT);
	}
	return 0;
}
