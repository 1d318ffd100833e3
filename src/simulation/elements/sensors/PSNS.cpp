#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/sensors/Sensors.h"

// Sparks nearby conductors when the pressure beats its temperature.
Element_PSNS::Element_PSNS()
{
	Name = "PSNS";
	Colour = 0xDB2020;
	MakeSensor(*this);
	Temperature = 277.15f;
	Description = "Pressure sensor, creates a spark when the pressure is greater than its temperature.";
}
