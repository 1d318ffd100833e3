#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/granular/Granular.h"

// The lightest powder: drifts on the air, piles up and burns. It has no routines of
// its own; movement, heat and fire do everything.
Element_DUST::Element_DUST()
{
	Name = "DUST";
	Colour = 0xFFE0A0;
	MakePowder(*this);
	MoveLikeLightDust(*this);
	Flammable = 10;
	Weight = 85;
	HeatConduct = 70;
	// Dust swallows the bluest light.
	PhotonReflectWavelengths = 0x3FFFFFC0;
	Description = "Very light dust. Flammable.";
	// No graphics routine: drawn flat in its colour.
	Graphics = nullptr;
}
