#pragma once

#include "common/Random.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

// What the burning and fusing gases share.
namespace gas
{
// Bits of a flame's tmp: the gases that burned in it. A flame with both ends as water.
constexpr int BurnedHydrogen = 1;
constexpr int BurnedOxygen = 2;
// Bit of a plasma's tmp: made by fusion. Such plasma lights no gas, so that fusion does
// not set off the gas around it.
constexpr int FusionPlasma = 4;

// The gas in slot i catches fire: it becomes a fresh flame, marked with what burned
// and up to 99 K hotter than a new flame.
inline void Ignite(Simulation &sim, int i, int x, int y, int burnedBit)
{
	sim.CreateParticle(i, x, y, PT_FIRE);
	const int r = Random();
	sim.parts[i].tmp |= burnedBit;
	sim.parts[i].temp += float(r % 100);
}

inline bool IsFusionPlasma(const Particle &part)
{
	return (part.tmp & FusionPlasma) != 0;
}

// A particle that fusion sends out from (x, y), even onto an occupied pixel; its slot or -1.
inline int Emit(Simulation &sim, int x, int y, int type, float temp)
{
	const int p = sim.CreateParticle(PLACE_FORCED, x, y, type);
	if (p >= 0)
		sim.parts[p].temp = temp;
	return p;
}

// Fusion leaves a plasma particle on a random pixel beside (x, y), where plasma may go or
// where more of the fusing gas is.
inline void EmitPlasma(Simulation &sim, int x, int y, int fuel, float temp)
{
	const int nx = x + Random() % 3 - 1;
	const int ny = y + Random() % 3 - 1;
	const int there = TypeOf(sim.pmap[ny][nx]);
	if (!sim.canMove[PT_PLSM][there] && there != fuel)
		return;
	const int p = Emit(sim, nx, ny, PT_PLSM, temp);
	if (p >= 0)
		sim.parts[p].tmp |= FusionPlasma;
}

// What hydrogen and noble gas give off when they fuse at (x, y): a neutron, now and then
// an electron, light of the given wavelengths, and plasma.
inline void EmitFusionProducts(Simulation &sim, int x, int y, int fuel, float temp, int electronOdds, int wavelengths)
{
	Emit(sim, x, y, PT_NEUT, temp);
	if (OneIn(electronOdds))
		Emit(sim, x, y, PT_ELEC, temp);
	const int photon = Emit(sim, x, y, PT_PHOT, temp);
	if (photon >= 0) {
		sim.parts[photon].ctype = wavelengths;
		sim.parts[photon].tmp = 1;
	}
	EmitPlasma(sim, x, y, fuel, temp);
}

// The quick gases: the air carries them at twice its own speed and they spread by
// themselves as far as `diffusion` says. Oxygen, hydrogen, carbon dioxide, caustic gas.
inline void MoveLikeQuickGas(Element &e, float diffusion)
{
	e.Advection = 2.0f;
	e.AirLoss = 0.99f;
	e.Loss = 0.3f;
	e.Collision = -0.1f;
	e.Diffusion = diffusion;
}

inline float &PressureOf(Simulation &sim, int x, int y)
{
	return sim.pressure[y / CELL][x / CELL];
}
} // namespace gas
