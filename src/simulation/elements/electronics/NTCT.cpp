#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// A semiconductor that opens above 100 C.
Element_NTCT::Element_NTCT()
{
	Name = "NTCT";
	Colour = 0x505040;
	MakeElectronic(*this);
	Meltable = 1;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Semi-conductor. Only conducts electricity when hot. (More than 100C)";
}
