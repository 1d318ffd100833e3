#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Swaps places with the particles around it.
Element_WARP::Element_WARP()
{
	Name = "WARP";
	Colour = 0x101010;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGas(*this);
	Advection = 0.8f;
	AirLoss = 0.9f;
	Loss = 0.7f;
	Collision = -0.1f;
	Diffusion = 3.0f;
	HeatConduct = 100;
	Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
	Description = "Displaces other elements.";
	Update = &Element_WARP::update;
	Graphics = &Element_WARP::graphics;
}

namespace
{
// What warp never trades places with.
bool StaysPut(int type)
{
	switch (type) {
	case PT_CLNE:
	case PT_DMND:
	case PT_STKM:
	case PT_PCLN:
	case PT_BCLN:
	case PT_WARP:
	case PT_STKM2:
		return true;
	default:
		return false;
	}
}
} // namespace

// Warp made from overloaded exotic matter is blazing hot and gives off electrons. Every
// frame it tries to trade places with a neighbour, which is flung off at random, and
// each trade lengthens its life.
int Element_WARP::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	if (self.tmp2 > 2000) {
		self.temp = 10000.0f;
		const int push = self.tmp2 / 5000; // in whole units
		sim.pressure[y / CELL][x / CELL] += float(push);
		if (OneIn(50))
			sim.CreateParticle(PLACE_FORCED, x, y, PT_ELEC);
	}
	for (int attempt = 0; attempt < 5; attempt++) {
		const int dx = Random() % 3 - 1;
		const int dy = Random() % 3 - 1;
		if (!dx && !dy)
			continue;
		const MapEntry entry = pmap[y + dy][x + dx];
		if (!entry || StaysPut(TypeOf(entry)))
			continue;
		Particle &other = parts[SlotOf(entry)];
		self.x = other.x;
		self.y = other.y;
		other.x = float(x);
		other.y = float(y);
		other.vx = float(Random() % 4) - 1.5f;
		other.vy = float(Random() % 4 - 2);
		self.life = AddSaturating(self.life, 4);
		pmap[y][x] = entry;
		pmap[y + dy][x + dx] = MapEntryFor(i, self.type);
		break;
	}
	return 0;
}

// Warp itself is invisible.
int Element_WARP::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &cola, int &colr,
                           int &colg, int &colb, int &, int &, int &, int &)
{
	cola = colr = colg = colb = 0;
	pixelMode &= ~PMODE;
	return 0;
}
