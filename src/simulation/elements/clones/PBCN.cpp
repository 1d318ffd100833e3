#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/clones/Clones.h"

// A switched clone that also breaks loose under pressure.
Element_PBCN::Element_PBCN()
{
	Name = "PBCN";
	Colour = 0x3B1D0A;
	MakeClone(*this, SC_POWERED);
	AirLoss = 0.97f;
	Loss = 0.5f;
	Hardness = 12;
	Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
	Description = "Powered breakable clone.";
}
