#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Steam: the heat step decides what it condenses into.
Element_WTRV::Element_WTRV()
{
	Name = "WTRV";
	Colour = 0xA0A0FF;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	MoveLikeGas(*this);
	Gravity = -0.1f;
	HotAir = 0.0003f;
	Hardness = 4;
	Temperature = 395.15f;
	HeatConduct = 48;
	LowTemperature = 371.0f;
	LowTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it condenses into
	Description = "Steam. Produced from hot water.";
}
