#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Acid dissolves what it touches, by hardness.
Element_ACID::Element_ACID()
{
	Name = "ACID";
	Colour = 0xED55FF;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Flammable = 40;
	Hardness = 0;
	PhotonReflectWavelengths = 0x1FE001FE;
	Weight = 10;
	HeatConduct = 34;
	Properties = TYPE_LIQUID | PROP_DEADLY;
	Description = "Dissolves almost everything.";
}
