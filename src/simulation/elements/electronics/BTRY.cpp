#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// A battery sparks whatever conductor touches it, every frame.
Element_BTRY::Element_BTRY()
{
	Name = "BTRY";
	Colour = 0x858505;
	MakeElectronic(*this);
	HighTemperature = 2273.0f;
	HighTemperatureTransition = PT_PLSM;
	Description = "Battery. Generates infinite electricity.";
}
