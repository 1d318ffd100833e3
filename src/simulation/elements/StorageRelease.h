#pragma once

#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/UsableElement.h"

// A STOR keeps the one particle it captured in its own fields: tmp is the element,
// temp its temperature, tmp2 its life, pavg0 and pavg1 its tmp and ctype.
constexpr int STOR_REST_FRAMES = 10; // a store that just released waits before capturing again

// The element a store holds, or 0 when it holds nothing a particle can be made of.
inline int StoredElement(const Simulation &sim, const Particle &store)
{
	return IsUsableElement(sim, store.tmp) ? store.tmp : 0;
}

// Gives the stored particle back beside the store at (x, y): the first pixel where it
// can be made, looking below, then on the store's row, then above, each row at the
// store's column, then right, then left. True when it was released; the store is then
// empty and resting. A store whose pixels are all taken stays full.
inline bool ReleaseStored(Simulation &sim, int store, int x, int y)
{
	Particle &self = sim.parts[store];
	const int type = StoredElement(sim, self);
	if (!type)
		return false;
	for (int dy : {1, 0, -1})
		for (int dx : {0, 1, -1}) {
			const int slot = sim.CreateParticle(PLACE_PLAIN, x + dx, y + dy, type);
			if (slot < 0)
				continue;
			Particle &part = sim.parts[slot];
			part.temp = self.temp;
			part.life = self.tmp2;
			// A fighter keeps the record that creation gave it.
			if (type != PT_FIGH)
				part.tmp = SaturateToInt(self.pavg0);
			part.ctype = SaturateToInt(self.pavg1);
			self.tmp = 0;
			self.life = STOR_REST_FRAMES;
			return true;
		}
	return false;
}
