#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Plastic explosive: a solid that ignites from fire and goes off under pressure.
Element_PLEX::Element_PLEX()
{
	Name = "C-4";
	Colour = 0xD080E0;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Flammable = 1000;
	Explosive = 2;
	Meltable = 50;
	Hardness = 1;
	PhotonReflectWavelengths = 0x1F00003E;
	HeatConduct = 88;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE;
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Solid pressure sensitive explosive.";
}
