#pragma once

#include "render/Appearance.h"
#include "simulation/Simulation.h"

// Visits the particles of slots first..end-1 that are drawn this frame, in slot order:
// plain(nx, ny, colour) for those drawn as their element's cached flat pixel, and
// full(i, part, t, nx, ny) for every other one.
template<class Plain, class Full>
void Renderer::ForEachDrawnParticle(int first, int end, Plain &&plain, Full &&full) const
{
	for (int i = first; i < end; i++) {
		const Particle &part = sim->parts[i];
		int nx, ny;
		if (!DrawnAt(part, nx, ny))
			continue;
		const int t = part.type;
		if (IsPlain(part, t))
			plain(nx, ny, plainColour[t]);
		else
			full(i, part, t, nx, ny);
	}
}
