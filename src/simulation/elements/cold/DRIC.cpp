/*
 * Only sets properties: a solid created at 172.65 K, 23 K below the point where it turns into CO2.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Dry ice sublimes into CO2.
Element_DRIC::Element_DRIC()
{
	Name = "DRIC";
	Colour = 0xE0E0E0;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	HotAir = -0.0005f;
	Hardness = 20;
	Temperature = 172.65f;
	HeatConduct = 2;
	HighTemperature = 195.65f;
	HighTemperatureTransition = PT_CO2;
	Description = "Dry Ice, formed when CO2 is cooled.";
}
