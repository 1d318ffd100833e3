#include "common/Random.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Antimatter annihilates what it touches.
Element_AMTR::Element_AMTR()
{
	Name = "AMTR";
	Colour = 0x808080;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGas(*this);
	MoveLikeLightDust(*this);
	Diffusion = 1.0f;
	Hardness = 0;
	Weight = 100;
	HeatConduct = 70;
	Description = "Anti-Matter, destroys a majority of particles.";
	Update = &Element_AMTR::update;
	Graphics = &Element_AMTR::graphics;
}

namespace
{
// What antimatter cannot destroy: itself, diamond, clones, holes and portals.
bool Withstands(int type)
{
	switch (type) {
	case PT_AMTR:
	case PT_DMND:
	case PT_CLNE:
	case PT_PCLN:
	case PT_VOID:
	case PT_BHOL:
	case PT_NBHL:
	case PT_PRTI:
	case PT_PRTO:
		return true;
	default:
		return false;
	}
}
} // namespace

// Each annihilation destroys a neighbour, or now and then leaves a photon in its place,
// and draws the air in; the fourth one uses the antimatter up.
int Element_AMTR::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	constexpr int annihilations = 4;
	Particle &self = parts[i];
	for (auto [dx, dy] : Neighbours<1>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (!entry || Withstands(TypeOf(entry)))
			continue;
		if (self.life == annihilations - 1) {
			sim.KillParticle(i);
			return 1;
		}
		self.life = AddSaturating(self.life, 1);
		if (Random() % 10)
			sim.KillParticle(SlotOf(entry));
		else
			sim.CreateParticle(SlotOf(entry), x + dx, y + dy, PT_PHOT);
		sim.pressure[y / CELL][x / CELL] -= 2.0f;
	}
	return 0;
}

// A plain pixel in its colour, not the soft glow of a gas.
int Element_AMTR::graphics(GraphicsContext &, const Particle &, int, int, int &, int &, int &, int &, int &, int &,
                           int &, int &, int &)
{
	return 1;
}
