#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Fire rises and burns out; it is light, hot and spreads by the shared fire rule.
Element_FIRE::Element_FIRE()
{
	Name = "FIRE";
	Colour = 0xFF1000;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MoveLikeFlame(*this);
	HotAir = 0.001f;
	Falldown = 1;
	Hardness = 1;
	Weight = 2;
	Temperature = 695.15f;
	HeatConduct = 88;
	Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
	HighTemperature = 2773.0f;
	HighTemperatureTransition = PT_PLSM;
	Description = "Ignites flammable materials. Heats air.";
}
