#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/sensors/Sensors.h"

// Sparks nearby conductors when a particle's life beats its temperature.
Element_LSNS::Element_LSNS()
{
	Name = "LSNS";
	Colour = 0x336699;
	MakeSensor(*this);
	Temperature = 277.15f;
	Description =
	    "Life sensor, creates a spark when there's a nearby particle with a life higher than its temperature.";
}
