#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Plants drink water and grow.
Element_PLNT::Element_PLNT()
{
	Name = "PLNT";
	Colour = 0x0CAC00;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this, 0.95f);
	Flammable = 20;
	Hardness = 10;
	PhotonReflectWavelengths = 0x0007C000;
	HeatConduct = 65;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	HighTemperature = 573.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Plant, drinks water and grows.";
}
