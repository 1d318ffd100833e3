#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Pushes or pulls along a line away from a spark.
Element_FRAY::Element_FRAY()
{
	Name = "FRAY";
	Colour = 0x00BBFF;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	Temperature = 293.15f;
	HeatConduct = 0;
	Description = "Force Emitter. Pushes or pulls objects based on its temperature. Use like ARAY.";
}
