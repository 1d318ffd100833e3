#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/sensors/Sensors.h"

// Sparks nearby conductors when something hotter comes within range.
Element_TSNS::Element_TSNS()
{
	Name = "TSNS";
	Colour = 0xFD00D5;
	MakeSensor(*this);
	Description = "Temperature sensor, creates a spark when there's a nearby particle with a greater temperature.";
}
