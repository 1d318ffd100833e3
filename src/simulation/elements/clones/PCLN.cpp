#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/clones/Clones.h"

// A clone that works only while switched on.
Element_PCLN::Element_PCLN()
{
	Name = "PCLN";
	Colour = 0x3B3B0A;
	MakeClone(*this, SC_POWERED);
	Hardness = 1;
	Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
	Description = "Powered clone. When activated, duplicates any particles it touches.";
}
