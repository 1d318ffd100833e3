#pragma once

#include "simulation/elements/Element.h"

// A pipe that sparks stop, start and reverse.
class Element_PPIP : public Element
{
public:
	Element_PPIP();
	static int update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
	                  ParticleMap &pmap);
	static int graphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
	                    int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb);

	// A spark from PSCN (on), NSCN (off) or INST (reverse) reaches the PPIP at (x, y): the
	// whole connected pipe gets the trigger, to act on from the next frame.
	static void SpreadTrigger(Simulation &sim, int x, int y, int sparker);
};
