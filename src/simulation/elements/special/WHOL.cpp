/*
 * Sets up a motionless solid that works through its HotAir value, without an update function.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// An air vent that blows pressure out.
Element_WHOL::Element_WHOL()
{
	Name = "VENT";
	Colour = 0xEFEFEF;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this, 0.95f);
	// Positive blows air out; VOID's negative value draws it in.
	HotAir = 0.01f;
	Hardness = 0;
	Temperature = 279.15f;
	HeatConduct = 255;
	Description = "Air vent, creates pressure and pushes other particles away.";
}
