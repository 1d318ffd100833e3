#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Speeds up what touches it.
Element_ACEL::Element_ACEL()
{
	Name = "ACEL";
	Colour = 0x0099CC;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 251;
	Description = "Accelerator, speeds up nearby elements.";
}
