#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Cold flame burns at absolute zero and has no routine of its own: its record is its behaviour. Saves know it by an
// older identifier.
Element_CFLM::Element_CFLM()
{
	Name = "CFLM";
	Colour = 0x8080FF;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MoveLikeFlame(*this);
	HotAir = 0.0005f;
	Hardness = 1;
	Weight = 2;
	Temperature = 0.0f;
	HeatConduct = 88;
	Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
	Description = "Sub-zero flame.";
}
