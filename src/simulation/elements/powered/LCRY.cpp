#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/powered/Powered.h"

// Liquid crystal changes shade when charged, and melts into broken glass.
Element_LCRY::Element_LCRY()
{
	Name = "LCRY";
	Colour = 0x505050;
	MakePoweredDevice(*this);
	HeatConduct = 251;
	HighTemperature = 1273.0f;
	HighTemperatureTransition = PT_BGLA;
	Description = "Liquid Crystal. Changes colour when charged. (PSCN Charges, NSCN Discharges)";
}
