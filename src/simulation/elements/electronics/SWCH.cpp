#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// A switch: its life holds its state, so it carries no life countdown.
Element_SWCH::Element_SWCH()
{
	Name = "SWCH";
	Colour = 0x103B11;
	MakeElectronic(*this);
	Description = "Only conducts when switched on. (PSCN switches on, NSCN switches off)";
}
