#pragma once

#include "common/Random.h"
#include "simulation/PixelModes.h"
#include "simulation/Simulation.h"

// The first free place among the particles a portal channel holds for one direction,
// or null when all of them are taken.
inline Particle *FreePortalPlace(Simulation &sim, int channel, int direction)
{
	for (Particle &place : sim.portalBuffer[channel][direction])
		if (!place.type)
			return &place;
	return nullptr;
}

// An idle portal's dots start from scratch: life and ctype each become the product of
// three draws, wrapping as a 32-bit integer.
inline int OrbitSeed()
{
	const unsigned int a = unsigned(Random());
	const unsigned int b = unsigned(Random());
	const unsigned int c = unsigned(Random());
	return int(a * b * c);
}

inline void StartOrbits(Particle &portal)
{
	if (!portal.life)
		portal.life = OrbitSeed();
	if (!portal.ctype)
		portal.ctype = OrbitSeed();
}

// A portal's four dots fall in towards its centre and start again at the rim (an
// intake), or spiral out from the centre and start again there (an outlet). An idle
// portal, with nothing to take in or no room to let out, shows none.
inline void AnimateOrbits(Particle &portal, bool active, bool inward)
{
	if (!active) {
		portal.life = 0;
		portal.ctype = 0;
		return;
	}
	StartOrbits(portal);
	int distance[4], angle[4];
	Simulation::UnpackOrbitBytes(portal.life, portal.ctype, distance, angle);
	for (int dot = 0; dot < 4; dot++) {
		int &d = distance[dot];
		bool reset = inward ? d <= 1 : d >= 254;
		if (!reset) {
			d += inward ? -12 : 16;
			if (inward ? d < 1 : d > 254)
				reset = true;
			else
				angle[dot] = (angle[dot] + (inward ? 2 : 1)) % 255;
		}
		if (reset) {
			d = inward ? Random() % 128 + 128 : 0;
			angle[dot] = Random() % 255;
		}
	}
	Simulation::PackOrbitBytes(portal.life, portal.ctype, distance, angle);
}

// Portals are drawn additively with a faint glow of their colour, and the renderer adds
// the dots for the effect.
inline int DrawPortal(int &pixelMode, int &firea, int &firer, int &fireg, int &fireb, unsigned int glow,
                      unsigned int effect)
{
	firea = 8;
	firer = int((glow >> 16) & 0xFF);
	fireg = int((glow >> 8) & 0xFF);
	fireb = int(glow & 0xFF);
	pixelMode = int((unsigned(pixelMode) & ~PMODE) | PMODE_ADD | effect | EFFECT_DBGLINES);
	return 1;
}
