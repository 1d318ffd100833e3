#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// Insulated wire: talks only to itself and to silicon.
Element_INWR::Element_INWR()
{
	Name = "INWR";
	Colour = 0x544141;
	MakeSemiconductor(*this);
	Description = "Insulated Wire. Doesn't conduct to metal or semiconductors.";
}
