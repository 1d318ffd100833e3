#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// Shoots a beam of the element held in its ctype.
Element_CRAY::Element_CRAY()
{
	Name = "CRAY";
	Colour = 0xBBFF00;
	MakeElectronic(*this);
	HeatConduct = 0;
	Description = "Particle Ray Emitter. Creates a beam of particles set by its ctype, with a range set by tmp.";
}
