#pragma once

#include "simulation/elements/Element.h"

// Bits of a SOAP particle's ctype. A bubble particle links to a forward neighbour (slot
// in tmp) and a backward one (slot in tmp2); a ring is a cycle of forward links, and a
// particle of a closed ring has all three bits.
constexpr int SOAP_BUBBLE = 0x1;
constexpr int SOAP_FORWARD = 0x2;
constexpr int SOAP_BACKWARD = 0x4;

// Soap: a liquid that pressure turns into bubbles.
class Element_SOAP : public Element
{
public:
	Element_SOAP();
	static int update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
	                  ParticleMap &pmap);
	static int graphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
	                    int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb);

	// Detaches particle i from its ring before it is removed, retyped, replaced or carried
	// away: its partners forget their link to it and it leaves bubble mode.
	static void Unlink(Simulation &sim, int i);
	// Links i1 forward to i2, or back to it when i2 already has a link back.
	static void Link(Particle *parts, int i1, int i2);
};
