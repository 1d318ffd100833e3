#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/cold/Cold.h"
#include "simulation/elements/granular/Granular.h"

// Snow: the heat step decides what it melts into.
Element_SNOW::Element_SNOW()
{
	Name = "SNOW";
	Colour = 0xC0E0FF;
	MakePowder(*this);
	MoveLikeSnow(*this);
	Hardness = 20;
	PhotonReflectWavelengths = 0x03FFFFFF;
	Temperature = 265.15f;
	HeatConduct = 46;
	Properties = TYPE_PART | PROP_NEUTPASS;
	HighTemperature = 252.05f;
	HighTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it melts into
	Description = "Light particles. Created when ICE breaks under pressure.";
}
