#pragma once

#include "simulation/elements/Element.h"

// Neutrons: energy particles that set off nuclear reactions in the matter they pass.
class Element_NEUT : public Element
{
public:
	Element_NEUT();
	static int update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
	                  ParticleMap &pmap);
	static int graphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
	                    int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb);

	// Heavy water struck by a neutron bursts: n stored units give one particle of `type`
	// at (x, y) for every 50 (at least one, at most 340), at `temperature`, and push the
	// air there outward by 6 for each.
	static void FusionBurst(Simulation &sim, int n, int x, int y, float temperature, int type);
};
