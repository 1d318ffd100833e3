#pragma once

#include "simulation/elements/Element.h"

// The heat conductor: it evens out the heat of what lies within four pixels of it.
class Element_HEAC : public Element
{
public:
	Element_HEAC();
	static int update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
	                  ParticleMap &pmap);

	// Whether a pixel of the line from (x1, y1) to (x2, y2) holds an insulator: a particle
	// of an element that conducts no heat, or a heat switch that is not on.
	static bool InsulatorOnLine(const Simulation &sim, int x1, int y1, int x2, int y2);
};
