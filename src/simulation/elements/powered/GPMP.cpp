#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/powered/Powered.h"

// Drives the gravity mass of its cell towards its temperature while switched on.
Element_GPMP::Element_GPMP()
{
	Name = "GPMP";
	Colour = 0x0A3B3B;
	MakePoweredDevice(*this);
	Temperature = 273.15f;
	HeatConduct = 0;
	Description = "Gravity pump. Changes gravity to its temp when activated. (use HEAT/COOL)";
}
