#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Sponge soaks up water; nothing moves it.
Element_SPNG::Element_SPNG()
{
	Name = "SPNG";
	Colour = 0xFFBE30;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this, 0.0f);
	Flammable = 20;
	HeatConduct = 251;
	HighTemperature = 2730.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Sponge, absorbs water. Is not a moving solid.";
}
