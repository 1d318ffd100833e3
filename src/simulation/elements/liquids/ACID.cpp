#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/Amounts.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Retyping.h"
#include "simulation/elements/StoringLiquids.h"
#include <algorithm>
#include <cstdint>

// Acid dissolves what it touches, by hardness.
Element_ACID::Element_ACID()
{
	Name = "ACID";
	Colour = 0xED55FF;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Flammable = 40;
	Hardness = 0;
	PhotonReflectWavelengths = 0x1FE001FE;
	Weight = 10;
	HeatConduct = 34;
	Properties = TYPE_LIQUID | PROP_DEADLY;
	Description = "Dissolves almost everything.";
	Update = &Element_ACID::update;
	Graphics = &Element_ACID::graphics;
}

namespace
{
constexpr int weak = 50; // acid at or below this strength dies rather than eat

// What acid sets alight when it touches it, burning up with it.
bool BurnsWithAcid(int type)
{
	return type == PT_GUNP || type == PT_NITR || type == PT_PLEX || type == PT_RBDM || type == PT_LRBD;
}

// Acid eats a neighbour by its Hardness: the harder, the sooner (0 is immune). Each bite
// costs it strength and heats it; glass halfway between the two shields the neighbour.
// Returns whether the acid is gone.
bool Eat(Simulation &sim, int i, int slot, int type)
{
	Particle &self = sim.parts[i];
	const int hardness = sim.elements[type].Hardness;
	if (Random() % 1000 < hardness) {
		if (self.life < weak) {
			sim.KillParticle(i);
			return true;
		}
		if (sim.TypeAtMidpoint(i, slot, PT_GLAS) != PT_GLAS) {
			self.life--;
			self.temp += float(std::max<std::int64_t>(0, 7 * (60 - std::int64_t(hardness))));
			sim.KillParticle(slot);
		}
		return false;
	}
	if (self.life <= weak) {
		sim.KillParticle(i);
		return true;
	}
	return false;
}
} // namespace

// Acid dissolves what it touches, sets explosives alight, turns caustic with steam and
// evens out its strength with other acid.
int Element_ACID::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &pmap)
{
	Particle &self = parts[i];
	for (auto [dx, dy] : Neighbours<2>) {
		const MapEntry entry = pmap[y + dy][x + dx];
		if (!entry)
			continue;
		const int type = TypeOf(entry);
		const int slot = SlotOf(entry);
		if (type == PT_ACID || type == PT_CAUS)
			continue;
		if (BurnsWithAcid(type)) {
			const bool burns = Retype(sim, i, x, y, PT_FIRE);
			if (Retype(sim, slot, x + dx, y + dy, PT_FIRE))
				parts[slot].life = 4;
			if (!burns)
				return 1; // fire is disabled, and the acid went
			self.life = 4;
		} else if (type == PT_WTRV) {
			if (OneIn(250)) {
				const bool turned = Retype(sim, i, x, y, PT_CAUS);
				if (turned)
					self.life = Random() % 50 + 25;
				sim.KillParticle(slot);
				if (!turned)
					return 1;
			}
		} else if (type == PT_CLNE || type == PT_PCLN) {
			if (self.life <= weak) {
				sim.KillParticle(i);
				return 1;
			}
		} else if (Eat(sim, i, slot, type))
			return 1;
	}
	EvenOutNearby<&Particle::life>(sim, self, PT_ACID, x, y, 2);
	return 0;
}

// Stronger acid is brighter.
int Element_ACID::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &, int &, int &, int &)
{
	int s = 3 * (Clamp(cpart.life, 49, 75) - 49);
	if (!s)
		s = 1;
	colr += 4 * s;
	colg += s;
	colb += 2 * s;
	pixelMode |= PMODE_BLUR;
	return 0;
}
