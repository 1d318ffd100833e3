#pragma once

#include "simulation/elements/Element.h"

// Protons: energy particles that warm what they pass and put sparks out.
class Element_PROT : public Element
{
public:
	Element_PROT();
	static int update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
	                  ParticleMap &pmap);
	static int graphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
	                    int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb);

	// Heavy water struck by a proton collapses: as a neutron's burst, but the air is drawn
	// inward.
	static void FusionCollapse(Simulation &sim, int n, int x, int y, float temperature, int type);
};
