#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/sensors/Sensors.h"

// Sparks nearby conductors when its ctype comes within range.
Element_DTEC::Element_DTEC()
{
	Name = "DTEC";
	Colour = 0xFD9D18;
	MakeSensor(*this);
	Description = "Detector, creates a spark when something with its ctype is nearby.";
}
