/*
 * Sets up a meltable semiconductor that shares its cooling step with NTCT.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// A semiconductor that opens below 100 C.
Element_PTCT::Element_PTCT()
{
	Name = "PTCT";
	Colour = 0x405050;
	MakeSemiconductor(*this);
	Description = "Semi-conductor. Only conducts electricity when cold. (Less than 100C)";
	Update = &Element_PTCT::update;
}

int Element_PTCT::update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
                         ParticleMap &pmap)
{
	// Each call takes 2.5 off a temperature above 295, so 296 becomes 293.5; changing NTCT's rule
	// changes this too.
	return Element_NTCT::update(sim, i, x, y, surroundSpace, nt, parts, pmap);
}
