#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/clones/Clones.h"

// A clone that breaks loose under pressure and drifts away before it vanishes.
Element_BCLN::Element_BCLN()
{
	Name = "BCLN";
	Colour = 0xFFD040;
	MakeClone(*this, SC_SPECIAL);
	AirLoss = 0.97f;
	Loss = 0.5f;
	Hardness = 12;
	Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
	Description = "Breakable Clone.";
}
