#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Goo deforms under pressure and disappears.
Element_GOO::Element_GOO()
{
	Name = "GOO";
	Colour = 0x804000;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	AirLoss = 0.97f;
	Loss = 0.5f;
	Hardness = 12;
	PhotonReflectWavelengths = 0x3FFAAA00;
	HeatConduct = 75;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Deforms and disappears under pressure.";
}
