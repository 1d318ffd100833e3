#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Glass refracts light, shatters under pressure and melts into lava.
Element_GLAS::Element_GLAS()
{
	Name = "GLAS";
	Colour = 0x404040;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	HeatConduct = 150;
	Properties = TYPE_SOLID | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_SPARKSETTLE;
	HighTemperature = 1973.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Glass. Meltable. Shatters under pressure, and refracts photons.";
}
