#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/electronics/Electronics.h"

// Insulation stops both current and heat, but burns a little.
Element_INSL::Element_INSL()
{
	Name = "INSL";
	Colour = 0x9EA3B6;
	MakeElectronic(*this);
	HoldStill(*this, 0.95f);
	Flammable = 7;
	Hardness = 10;
	HeatConduct = 0;
	Description = "Insulator, does not conduct heat and blocks electricity.";
}
