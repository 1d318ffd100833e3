#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// Wireless links on channels chosen by temperature; strong pressure breaks it.
Element_WIFI::Element_WIFI()
{
	Name = "WIFI";
	Colour = 0x40A060;
	MakeElectronic(*this);
	Hardness = 2;
	HeatConduct = 0;
	HighPressure = 15.0f;
	HighPressureTransition = PT_BRMT;
	Description = "Wireless transmitter, transfers spark to any other wifi on the same temperature channel.";
}
