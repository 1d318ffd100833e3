/*
 * Only sets properties: a solid created at 35 K that melts at 63.1 K, slightly above the 63 K
 * where liquid nitrogen freezes, which keeps the two changes apart.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Nitrogen ice melts into liquid nitrogen just above 63 K.
Element_NICE::Element_NICE()
{
	Name = "NICE";
	Colour = 0xC0E0FF;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	HotAir = -0.0005f;
	Hardness = 20;
	Temperature = 35.0f;
	HeatConduct = 46;
	HighTemperature = 63.1f;
	HighTemperatureTransition = PT_LNTG;
	Description = "Nitrogen Ice. Very cold, will melt into LN2 when heated only slightly.";
}
