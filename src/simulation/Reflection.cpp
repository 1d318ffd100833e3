#include "common/Random.h"
#include "simulation/MoveRules.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/energy/FILT.h"
#include "simulation/elements/machines/PIPE.h"

#include <cmath>

// Energy particles do not slide or pile up: light bends where it crosses a glass surface, and whatever blocks an
// energy particle reflects it about the surface's normal, takes it into a pipe, or lets it die.

namespace
{

// Chance, in a thousand, that a blocked neutron decays.
constexpr int neutronDecay = 100;

bool IsGlass(MapEntry entry)
{
	return TypeOf(entry) == PT_GLAS || TypeOf(entry) == PT_BGLA;
}

// Glass bends blue light more than red; bin is the band position on the half-band scale, 0..58.
double RefractiveIndex(int bin)
{
	return 1.9 - (bin - 30) * 0.0023333333;
}

// Bends light crossing a glass surface, or turns it back where it is when it meets the surface too flatly to
// cross. False when the photon was lost.
bool RefractPhoton(Simulation &sim, int i, int x, int y, bool entering, MovePlan &plan)
{
	Particle &self = sim.parts[i];
	float nx, ny;
	if (!sim.FindSurfaceNormalNear(PT_PHOT | GLASS_SURFACE, self.x, self.y, self.vx, self.vy, nx, ny)) {
		sim.KillParticle(i);
		return false;
	}
	// Only the bands near the chosen one go on: glass splits white light into colours.
	const int bin = sim.PickWavelengthBin(self.ctype);
	if (bin == -1 || !(self.ctype & WAVELENGTH_BANDS)) {
		sim.KillParticle(i);
		return false;
	}
	nx = -nx;
	ny = -ny;
	double n = RefractiveIndex(bin);
	n *= n;
	if (entering)
		n = 1 / n;
	const float cosIncidence = self.vx * nx + self.vy * ny;
	float cosRefracted = float(1 + n * n * (cosIncidence * cosIncidence - 1));
	if (cosRefracted < 0) {
		self.vx -= 2 * cosIncidence * nx;
		self.vy -= 2 * cosIncidence * ny;
		plan.destX = self.x;
		plan.destY = self.y;
		plan.destPixelX = x;
		plan.destPixelY = y;
		return true;
	}
	cosRefracted = float(std::sqrt(cosRefracted) - n * cosIncidence);
	self.vx = float(n * self.vx + cosRefracted * nx);
	self.vy = float(n * self.vy + cosRefracted * ny);
	return true;
}

// An empty pipe swallows the energy particle that hits it, to carry it along.
bool CatchInPipe(Simulation &sim, int i, MapEntry entry)
{
	if (TypeOf(entry) != PT_PIPE && TypeOf(entry) != PT_PPIP)
		return false;
	Particle &pipe = sim.parts[SlotOf(entry)];
	if (pipe.tmp & PIPE_STORED_TYPE)
		return false;
	const Particle &self = sim.parts[i];
	pipe.tmp = (pipe.tmp & ~PIPE_STORED_TYPE) | (self.type & PIPE_STORED_TYPE);
	pipe.temp = self.temp;
	pipe.pavg0 = float(self.tmp);
	pipe.pavg1 = float(self.ctype);
	pipe.tmp2 = self.life;
	sim.KillParticle(i);
	return true;
}

// Ceramic is rough: it tilts the surface that light meets by a small random angle.
void Roughen(float &nx, float &ny)
{
	float angle = float((Random() % 101) - 50) * 0.01f;
	angle = angle * angle * angle;
	const float c = std::cos(angle), s = std::sin(angle);
	const float rx = c * nx + s * ny, ry = c * ny - s * nx;
	nx = rx;
	ny = ry;
}

void ReflectEnergyParticle(Simulation &sim, int i, int t, const MovePlan &plan)
{
	Particle &self = sim.parts[i];
	self.flags |= FLAG_STAGNANT;
	if (t == PT_NEUT && Random() % 1000 < neutronDecay) {
		sim.KillParticle(i);
		return;
	}
	const MapEntry entry = sim.pmap[plan.destPixelY][plan.destPixelX];
	if (CatchInPipe(sim, i, entry))
		return;
	// A surface reflects only the light of its own colours.
	if (entry)
		self.ctype &= int(sim.elements[TypeOf(entry)].PhotonReflectWavelengths);
	float nx, ny;
	if (!sim.FindSurfaceNormalNear(t, self.x, self.y, self.vx, self.vy, nx, ny)) {
		// A neutron waits for a way out; anything else with nowhere to go is lost.
		if (t != PT_NEUT)
			sim.KillParticle(i);
		return;
	}
	if (TypeOf(entry) == PT_CRMC)
		Roughen(nx, ny);
	const float along = self.vx * nx + self.vy * ny;
	self.vx -= 2 * along * nx;
	self.vy -= 2 * along * ny;
	if (t == PT_PHOT && !(self.ctype & WAVELENGTH_BANDS))
		sim.KillParticle(i);
}
} // namespace

void MoveEnergyParticle(Simulation &sim, int i, int t, int x, int y, MovePlan &plan)
{
	Particle &self = sim.parts[i];
	if (t == PT_PHOT && (self.flags & FLAG_SKIPMOVE)) {
		self.flags &= ~(FLAG_STAGNANT | FLAG_SKIPMOVE);
		return;
	}
	if (t == PT_PHOT && movement::Evaluate(sim, PT_PHOT, plan.destPixelX, plan.destPixelY)) {
		const bool glassAhead = IsGlass(sim.pmap[plan.destPixelY][plan.destPixelX]);
		if (glassAhead != IsGlass(sim.pmap[y][x]) && !RefractPhoton(sim, i, x, y, glassAhead, plan))
			return;
	}
	if (!plan.wasStagnant) {
		if (movement::Move(sim, i, x, y, plan.destX, plan.destY) || !self.type)
			return;
		ReflectEnergyParticle(sim, i, t, plan);
	} else if (!movement::Move(sim, i, x, y, float(plan.destPixelX), float(plan.destPixelY)) && self.type) {
		sim.KillParticle(i);
	}
}
