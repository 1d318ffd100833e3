#include "common/Random.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/StoringLiquids.h"
#include <cstdint>

// Mercury changes volume with temperature and soaks up neutrons.
Element_MERC::Element_MERC()
{
	Name = "MERC";
	Colour = 0x736B6D;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.8f;
	Gravity = 0.3f;
	Hardness = 20;
	Weight = 91;
	HeatConduct = 251;
	Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTABSORB | PROP_LIFE_DEC;
	Description = "Mercury. Volume changes with temperature, Conductive.";
	Update = &Element_MERC::update;
}

namespace
{
constexpr int mostStored = 10000;

} // namespace

// Mercury's volume follows its temperature: its tmp is extra mercury stored in the
// particle, spilled when it grows hot and taken back in when it cools.
int Element_MERC::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	const int r = Random();
	self.tmp = Clamp(self.tmp, 0, mostStored);
	const int capacity = StoredCapacity(self.temp, r);
	if (self.tmp < capacity)
		AbsorbNeighbours<&Particle::tmp>(sim, self, PT_MERC, capacity, x, y);
	else
		SpillIntoNeighbours<&Particle::tmp>(sim, self, PT_MERC, capacity, x, y,
		                                    [&self](Particle &made) { made.dcolour = self.dcolour; });
	EvenOutNearby<&Particle::tmp>(sim, self, PT_MERC, x, y, 4);
	return 0;
}
