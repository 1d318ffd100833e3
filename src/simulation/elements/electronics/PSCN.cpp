#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// P-type silicon: passes current to any conductor, and switches devices on.
Element_PSCN::Element_PSCN()
{
	Name = "PSCN";
	Colour = 0x805050;
	MakeElectronic(*this);
	Meltable = 1;
	PhotonReflectWavelengths = 0x00000000;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "P-Type Silicon, Will transfer current to any conductor.";
}
