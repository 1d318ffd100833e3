#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Broken coal: the loose form of coal, burning and glowing as coal does.
Element_BCOL::Element_BCOL()
{
	Name = "BCOL";
	Colour = 0x333333;
	MakePowder(*this);
	MoveLikeSand(*this);
	Hardness = 2;
	PhotonReflectWavelengths = 0x00000000;
	Weight = 90;
	HeatConduct = 150;
	Description = "Broken Coal. Heavy particles, burns slowly.";
	Update = &Element_COAL::update;
	Graphics = &Element_COAL::graphics;
}
