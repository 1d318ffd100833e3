#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/clones/Clones.h"

// A clone learns what touches it and keeps making more of it.
Element_CLNE::Element_CLNE()
{
	Name = "CLNE";
	Colour = 0xFFD010;
	MakeClone(*this, SC_SPECIAL);
	Hardness = 1;
	Properties = TYPE_SOLID | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
	Description = "Clone. Duplicates any particles it touches.";
	Update = &Element_CLNE::update;
}

int Element_CLNE::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	if (KnowsElement(sim, parts[i]))
		CloneElement(sim, i, x, y, false);
	else
		LearnElement(sim, i, x, y, false);
	return 0;
}
