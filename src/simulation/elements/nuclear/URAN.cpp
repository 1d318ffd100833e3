#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/nuclear/Nuclear.h"

// Uranium heats up under pressure.
Element_URAN::Element_URAN()
{
	Name = "URAN";
	Colour = 0x707020;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGrains(*this);
	MoveLikeHeavyIsotope(*this);
	Hardness = 0;
	PhotonReflectWavelengths = 0x003FC000;
	Weight = 90;
	Temperature = 325.15f;
	HeatConduct = 251;
	Properties = TYPE_PART | PROP_RADIOACTIVE;
	Description = "Uranium. Heavy particles. Generates heat under pressure.";
	Update = &Element_URAN::update;
}

// Under pressure uranium's temperature grows by a share of itself each frame; at 0 K
// it first needs a spark of warmth to grow from.
int Element_URAN::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	const float pressure = sim.pressure[y / CELL][x / CELL];
	if (sim.legacyHeat || !(pressure > 0.0f))
		return 0;
	Particle &self = parts[i];
	if (self.temp == 0.0f)
		self.temp = 0.01f;
	else
		self.temp = ClampTemperature((pressure * 0.0005f + 1.0f) * self.temp);
	return 0;
}
