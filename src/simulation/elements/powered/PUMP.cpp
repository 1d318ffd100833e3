#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/powered/Powered.h"

// Drives the pressure of its cell towards its temperature while switched on.
Element_PUMP::Element_PUMP()
{
	Name = "PUMP";
	Colour = 0x0A0A3B;
	MakePoweredDevice(*this);
	HoldStill(*this, 0.95f);
	Hardness = 10;
	Temperature = 273.15f;
	HeatConduct = 0;
	Description = "Pressure pump. Changes pressure to its temp when activated. (use HEAT/COOL).";
}
