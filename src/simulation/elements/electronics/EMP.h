#pragma once

#include "simulation/elements/Element.h"

// An electromagnetic pulse. A spark triggers an idle EMP particle; at the end of that
// frame every EMP triggered in it discharges together and damages electronics all over
// the world, the more the more of them went off.
class Element_EMP : public Element
{
public:
	Element_EMP();
	static int update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
	                  ParticleMap &pmap);
	static int graphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
	                    int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb);

	// The discharge of triggerCount EMP particles; the frame's end calls it when the count
	// is not zero. Always returns 0.
	static int Discharge(Simulation &sim, int triggerCount);
};
