#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Vines creep and grow along wood.
Element_VINE::Element_VINE()
{
	Name = "VINE";
	Colour = 0x079A00;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this, 0.95f);
	Flammable = 20;
	Hardness = 10;
	HeatConduct = 65;
	HighTemperature = 573.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Vine, can grow along WOOD.";
}
