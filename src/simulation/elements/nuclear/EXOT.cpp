#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Exotic matter with odd reactions.
Element_EXOT::Element_EXOT()
{
	Name = "EXOT";
	Colour = 0x247BFE;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeLiquid(*this);
	MoveLikeMolten(*this);
	HotAir = 0.0003f;
	Hardness = 2;
	Weight = 46;
	Temperature = 293.15f;
	HeatConduct = 250;
	Properties = TYPE_LIQUID | PROP_NEUTPASS;
	Description = "Exotic matter. Explodes with excess exposure to electrons. Has many other odd reactions.";
}
