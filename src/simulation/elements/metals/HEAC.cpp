#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A rapid heat conductor; its HighTemperature is read by lava reactions but names no target.
Element_HEAC::Element_HEAC()
{
	Name = "HEAC";
	Colour = 0xCB6351;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Meltable = 1;
	Hardness = 0;
	HeatConduct = 251;
	HighTemperature = 1887.15f;
	Description = "Rapid heat conductor.";
}
