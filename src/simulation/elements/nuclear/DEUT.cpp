#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Heavy water whose life is a stored amount.
Element_DEUT::Element_DEUT()
{
	Name = "DEUT";
	Colour = 0x00153F;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 31;
	Temperature = 293.15f;
	HeatConduct = 251;
	Properties = TYPE_LIQUID | PROP_NEUTPASS;
	Description = "Deuterium oxide. Volume changes with temp, radioactive with neutrons.";
}
