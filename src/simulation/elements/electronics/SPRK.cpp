#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// Electricity itself: a spark stands in the place of the conductor it entered and turns back into it when its life
// runs out.
Element_SPRK::Element_SPRK()
{
	Name = "SPRK";
	Colour = 0xFFFF80;
	MakeElectronic(*this);
	HotAir = 0.001f;
	PhotonReflectWavelengths = 0x00000000;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description =
	    "Electricity. The basis of all electronics in QZB, travels along wires and other conductive elements.";
}
