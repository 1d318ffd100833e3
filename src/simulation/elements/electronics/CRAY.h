#pragma once

#include "simulation/elements/Element.h"

// The particle ray emitter: a sparked CRAY shoots a beam of the element in its ctype.
class Element_CRAY : public Element
{
public:
	Element_CRAY();
	static int update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
	                  ParticleMap &pmap);

	// The colour of a wavelength set as an opaque decoration colour, each channel at most 255.
	static unsigned int WavelengthColour(int w);
};
