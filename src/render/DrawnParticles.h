#pragma once

#include "render/Appearance.h"
#include "render/Rounding.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <cstdint>

// Every particle of the pass goes through these, so they are inlined into both passes.

inline bool Renderer::IsDrawn(int t, int nx, int ny) const
{
	if (!InWorld(nx, ny))
		return false;
	// A particle under light is hidden by it, except the figures.
	const bool figure = t == PT_STKM || t == PT_STKM2 || t == PT_FIGH;
	return !(TypeOf(sim->photons[ny][nx]) && !(sim->elements[t].Properties & TYPE_ENERGY) && !figure);
}

inline bool Renderer::DrawnAt(const Particle &part, int &nx, int &ny) const
{
	const int t = part.type;
	if (!IsElementId(t))
		return false;
	nx = ScreenCoord(part.x);
	ny = ScreenCoord(part.y);
	return IsDrawn(t, nx, ny);
}

inline bool Renderer::LooksAsCached(const Particle &part, int t) const
{
	// The switch is read for every particle, since a script's graphics routine may flip it in the middle of the
	// pass; as a mask over the alpha byte it is still a single test.
	const std::uint32_t shownDecoration = decorations ? 0xFF000000u : 0;
	return !(part.dcolour & shownDecoration) && !(part.temp > hotGlowFrom[t]);
}

inline bool Renderer::IsPlain(const Particle &part, int t) const
{
	return plainElement[t] && LooksAsCached(part, t);
}

// The energy map is read at each particle's pixel. In a world that has moved, slots next
// to each other lie far apart on it, so each cell is fetched a few slots early.
inline constexpr int energyCellsAhead = 16;
inline void FetchEnergyCell(const Simulation &sim, const Particle &part)
{
	const int nx = TruncateOrIntMin(part.x + 0.5f), ny = TruncateOrIntMin(part.y + 0.5f);
	if (unsigned(nx) < unsigned(XRES) && unsigned(ny) < unsigned(YRES))
		__builtin_prefetch(&sim.photons[ny][nx]);
}

// Visits the particles of slots first..end-1 that are drawn this frame, in slot order:
// plain(nx, ny, colour) for those drawn as their element's cached flat pixel, and
// full(i, part, t, nx, ny) for every other one.
template<class Plain, class Full>
void Renderer::ForEachDrawnParticle(int first, int end, Plain &&plain, Full &&full) const
{
	for (int i = first; i < end; i++) {
		if (i + energyCellsAhead < end)
			FetchEnergyCell(*sim, sim->parts[i + energyCellsAhead]);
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
