#include "simulation/elements/electronics/EMP.h"

#include "simulation/elements/electronics/Electronics.h"

// An electromagnetic pulse waits for a spark, then damages electronics all over the world at the end of the frame.
Element_EMP::Element_EMP()
{
	Name = "EMP";
	Colour = 0x66AAFF;
	MakeElectronic(*this);
	Hardness = 3;
	HeatConduct = 121;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description = "Electromagnetic pulse. Breaks activated electronics.";
}
