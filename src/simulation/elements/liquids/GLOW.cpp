#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A liquid that glows under pressure.
Element_GLOW::Element_GLOW()
{
	Name = "GLOW";
	Colour = 0x445464;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeMolten(*this);
	AirLoss = 0.98f;
	Hardness = 2;
	Weight = 40;
	Temperature = 315.15f;
	HeatConduct = 44;
	Properties = TYPE_LIQUID | PROP_LIFE_DEC;
	Description = "Glow, Glows under pressure.";
}
