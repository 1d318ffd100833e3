#pragma once

#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

// What fuses and fuse powder share: their life is a burn timer that stays above Unlit
// until something lights them, then counts down from Lit to their end as plasma.
namespace fuse
{
constexpr int Unlit = 40;
constexpr int Lit = 39;
// Plasma a fuse leaves or spits lives this long.
constexpr int PlasmaLife = 50;

// Replaces the burnt-out fuse by plasma.
inline void BurnOut(Simulation &sim, int i, int x, int y)
{
	if (sim.CreateParticle(i, x, y, PT_PLSM) >= 0)
		sim.parts[i].life = PlasmaLife;
}

// Spits a little plasma onto a random free pixel beside (x, y).
inline void SpitPlasma(Simulation &sim, int x, int y)
{
	const int dy = Random() % 3 - 1;
	const int dx = Random() % 3 - 1;
	const int p = sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, PT_PLSM);
	if (p >= 0)
		sim.parts[p].life = PlasmaLife;
}

enum class Burning
{
	Out,  // burnt out: the particle is plasma now
	Down, // lit, and one frame further down
	Unlit,
};

// One frame of a lit fuse's burning, spitting plasma one time in spitOdds.
inline Burning Smoulder(Simulation &sim, int i, int x, int y, int spitOdds)
{
	Particle &self = sim.parts[i];
	if (self.life <= 0) {
		BurnOut(sim, i, x, y);
		return Burning::Out;
	}
	if (self.life > Lit)
		return Burning::Unlit;
	self.life--;
	if (OneIn(spitOdds))
		SpitPlasma(sim, x, y);
	return Burning::Down;
}

inline void Light(Particle &self)
{
	if (self.life > Unlit)
		self.life = Lit;
}
} // namespace fuse
