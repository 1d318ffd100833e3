#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// A semiconductor that opens above 100 C.
Element_NTCT::Element_NTCT()
{
	Name = "NTCT";
	Colour = 0x505040;
	MakeSemiconductor(*this);
	Description = "Semi-conductor. Only conducts electricity when hot. (More than 100C)";
}
