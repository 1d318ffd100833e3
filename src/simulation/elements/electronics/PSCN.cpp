#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// P-type silicon: passes current to any conductor, and switches devices on.
Element_PSCN::Element_PSCN()
{
	Name = "PSCN";
	Colour = 0x805050;
	MakeSemiconductor(*this);
	PhotonReflectWavelengths = 0x00000000;
	Description = "P-Type Silicon, Will transfer current to any conductor.";
}
