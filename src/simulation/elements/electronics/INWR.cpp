#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// Insulated wire: talks only to itself and to silicon.
Element_INWR::Element_INWR()
{
	Name = "INWR";
	Colour = 0x544141;
	MakeElectronic(*this);
	Meltable = 1;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
	HighTemperature = 1687.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Insulated Wire. Doesn't conduct to metal or semiconductors.";
}
