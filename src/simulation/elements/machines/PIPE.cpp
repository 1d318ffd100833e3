#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Pipes carry particles along a channel and break under pressure.
Element_PIPE::Element_PIPE()
{
	Name = "PIPE";
	Colour = 0x444444;
	ShowInMenu(*this, SC_FORCE);
	HoldStill(*this, 0.95f);
	Hardness = 0;
	Weight = 100;
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	HighPressure = 10.0f;
	HighPressureTransition = PT_BRMT;
	Description = "PIPE, moves particles around. Once the BRCK generates, erase some for the exit. Then the PIPE "
	              "generates and is usable.";
}
