#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// A semiconductor that opens below 100 C.
Element_PTCT::Element_PTCT()
{
	Name = "PTCT";
	Colour = 0x405050;
	MakeSemiconductor(*this);
	Description = "Semi-conductor. Only conducts electricity when cold. (Less than 100C)";
}
