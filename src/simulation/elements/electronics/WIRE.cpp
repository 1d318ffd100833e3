#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/electronics/Electronics.h"

// WireWorld wire runs its own cellular automaton; it stops the air in its cell.
Element_WIRE::Element_WIRE()
{
	Name = "WWLD";
	Colour = 0xFFCC00;
	MakeElectronic(*this);
	HoldStill(*this, 0.0f);
	Hardness = 0;
	HeatConduct = 250;
	Description = "WireWorld wires, conducts based on a set of GOL-like rules.";
}
