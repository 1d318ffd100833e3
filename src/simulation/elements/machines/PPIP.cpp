#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A pipe that sparks stop, start and reverse.
Element_PPIP::Element_PPIP()
{
	Name = "PPIP";
	Colour = 0x444466;
	ShowInMenu(*this, SC_POWERED);
	HoldStill(*this, 0.95f);
	Hardness = 0;
	Weight = 100;
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description = "Powered version of PIPE, use PSCN/NSCN to Activate/Deactivate.";
}
