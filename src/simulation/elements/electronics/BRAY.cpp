#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// A ray point lives only until its countdown ends, and has no menu button.
Element_BRAY::Element_BRAY()
{
	Name = "BRAY";
	Colour = 0xFFFFFF;
	MakeElectronic(*this);
	MenuVisible = 0;
	Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;
	Description = "Ray Point. Rays create points when they collide.";
}
