#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// A left-over granular element with no menu button.
Element_116::Element_116()
{
	Name = "EQVE";
	Colour = 0xFFE0A0;
	MakeGrains(*this);
	MoveLikeLightDust(*this);
	MenuSection = SC_CRACKER;
	Enabled = 1;
	Weight = 85;
	HeatConduct = 70;
	Description = "A failed shared velocity test.";
}
