/*
 * Describes oil purely through constructor data, assigning no update or drawing routine of its
 * own.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Oil pours, burns slowly and boils into gas.
Element_OIL::Element_OIL()
{
	Name = "OIL";
	Colour = 0x404010;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	// Nonzero, so the neighbour scan of fire and lava doesn't skip oil in MayReact.
	Flammable = 20;
	Hardness = 5;
	Weight = 20;
	HeatConduct = 42;
	Properties = TYPE_LIQUID | PROP_NEUTPASS;
	HighTemperature = 333.0f;
	HighTemperatureTransition = PT_GAS;
	Description = "Flammable, turns into GAS at low pressure or high temperature. Can be formed with NEUT and NITR.";
}
