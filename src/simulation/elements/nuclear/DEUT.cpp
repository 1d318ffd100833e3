#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/StoringLiquids.h"

#include <cmath>
#include <cstdint>

// Heavy water whose life is a stored amount.
Element_DEUT::Element_DEUT()
{
	Name = "DEUT";
	Colour = 0x00153F;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 31;
	Temperature = 293.15f;
	HeatConduct = 251;
	Properties = TYPE_LIQUID | PROP_NEUTPASS;
	Description = "Deuterium oxide. Volume changes with temp, radioactive with neutrons.";
	Update = &Element_DEUT::update;
	Graphics = &Element_DEUT::graphics;
}

namespace
{
// Strong gravity packs heavy water tighter: up to five times as much a particle.
int Capacity(const Simulation &sim, const Particle &self, int x, int y)
{
	const float g = std::abs(sim.gravityY[y / CELL][x / CELL]) + std::abs(sim.gravityX[y / CELL][x / CELL]);
	const int base = StoredCapacity(self.temp, Random());
	return SaturateToInt(float(base) * (5.0f - 8.0f / (g + 2.0f)));
}

} // namespace

// Heavy water's volume follows its temperature and the gravity around it.
int Element_DEUT::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	const int capacity = Capacity(sim, self, x, y);
	if (self.life < capacity)
		AbsorbNeighbours<&Particle::life>(sim, self, PT_DEUT, capacity, x, y);
	else
		SpillIntoNeighbours<&Particle::life>(sim, self, PT_DEUT, capacity, x, y, [](Particle &) {});
	EvenOutNearby<&Particle::life>(sim, self, PT_DEUT, x, y, 4);
	return 0;
}

// A full particle shines white; the more it holds, the paler it is drawn.
int Element_DEUT::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	if (cpart.life >= 240) {
		colr += 255;
		colg += 255;
		colb += 255;
		firea = 60;
		firer = colr;
		fireg = colg;
		fireb = colb;
		pixelMode |= FIRE_ADD | PMODE_GLOW;
		return 0;
	}
	if (cpart.life > 0) {
		colr += cpart.life;
		colg += 2 * cpart.life;
		colb += 3 * cpart.life;
	}
	pixelMode |= PMODE_BLUR;
	return 0;
}
