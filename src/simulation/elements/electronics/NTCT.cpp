#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// A semiconductor that opens above 100 C.
Element_NTCT::Element_NTCT()
{
	Name = "NTCT";
	Colour = 0x505040;
	MakeSemiconductor(*this);
	Description = "Semi-conductor. Only conducts electricity when hot. (More than 100C)";
	Update = &Element_NTCT::update;
}

// Both semiconductors cool back toward room temperature after a metal spark heated them.
int Element_NTCT::update(Simulation &, int i, int, int, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	if (self.temp > 295.0f)
		self.temp -= 2.5f;
	return 0;
}
