/*
 * Mirrors the black hole: a still solid whose update lowers the shared gravity mass map.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/special/GravityHoles.h"

// A white hole for Newtonian gravity.
Element_NWHL::Element_NWHL()
{
	Name = "WHOL";
	Colour = 0xFFFFFF;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	HeatConduct = 186;
	Description = "White hole, pushes away other particles with gravity. (Requires Newtonian gravity)";
	Update = &Element_NWHL::update;
}

int Element_NWHL::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	// HoleMass never returns less than 0.1, so even a negative tmp still subtracts and cannot turn
	// the push into a pull.
	sim.gravityMass[y / CELL][x / CELL] -= HoleMass(parts[i].tmp);
	return 0;
}
