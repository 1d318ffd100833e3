/*
 * Sets up a still solid whose update feeds the shared gravity mass map.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/special/GravityHoles.h"

// A black hole for Newtonian gravity.
Element_NBHL::Element_NBHL()
{
	Name = "BHOL";
	Colour = 0x202020;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	HeatConduct = 186;
	Description = "Black hole, sucks in particles using gravity. (Requires Newtonian gravity)";
	Update = &Element_NBHL::update;
}

int Element_NBHL::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	// Adding, not assigning, lets several holes in one cell build up: two with tmp 5000 give 5.0
	// each, 10.0 together.
	sim.gravityMass[y / CELL][x / CELL] += HoleMass(parts[i].tmp);
	return 0;
}
