#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Coal burns from the inside once lit, and reflects no light.
Element_COAL::Element_COAL()
{
	Name = "COAL";
	Colour = 0x222222;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 20;
	PhotonReflectWavelengths = 0x00000000;
	HeatConduct = 200;
	Description = "Coal, Burns very slowly. Gets red when hot.";
}
