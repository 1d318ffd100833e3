#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// N-type silicon: takes current from anything but P-type silicon, and switches devices off.
Element_NSCN::Element_NSCN()
{
	Name = "NSCN";
	Colour = 0x505080;
	MakeSemiconductor(*this);
	PhotonReflectWavelengths = 0x00000000;
	Description = "N-Type Silicon, Will not transfer current to P-Type Silicon.";
}
