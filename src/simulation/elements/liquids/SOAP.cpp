#include "simulation/elements/liquids/SOAP.h"
#include "simulation/elements/Kinds.h"

// Soap turns into bubbles under pressure.
Element_SOAP::Element_SOAP()
{
	Name = "SOAP";
	Colour = 0xF5F5DC;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 35;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	Description = "Soap. Creates bubbles, washes off deco color, and cures virus.";
}
