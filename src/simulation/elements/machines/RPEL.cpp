#include "common/Numbers.h"
#include "common/Random.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/machines/Forces.h"

// Pushes or pulls the particles around it.
Element_RPEL::Element_RPEL()
{
	Name = "RPEL";
	Colour = 0x99CC00;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	Temperature = 293.15f;
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_DRAWONCTYPE;
	Description = "Repels or attracts particles based on its temperature.";
	Update = &Element_RPEL::update;
}

// Eleven random pixels around it each frame are pushed away, or pulled in when it is
// below 0 C; ctype, when set, picks the one element it acts on.
int Element_RPEL::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	constexpr int Reach = 10;
	constexpr int Tries = 11;
	const Particle &self = parts[i];
	// In single precision, so that exactly 0 C is exactly still.
	const float push = (self.temp - 273.15f) * 0.1f;
	for (int n = 0; n < Tries; n++) {
		const int rx = Random() % (2 * Reach + 1) - Reach;
		const int ry = Random() % (2 * Reach + 1) - Reach;
		if (!InWorld(x + rx, y + ry) || (!rx && !ry))
			continue;
		Particle *target = ParticleOn(sim, x + rx, y + ry);
		if (!target || (sim.elements[target->type].Properties & TYPE_SOLID))
			continue;
		if (self.ctype && self.ctype != target->type)
			continue;
		target->vx += float(SignOf(float(rx))) * push;
		target->vy += float(SignOf(float(ry))) * push;
	}
	return 0;
}
