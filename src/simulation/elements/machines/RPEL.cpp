#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Pushes or pulls the particles around it.
Element_RPEL::Element_RPEL()
{
	Name = "RPEL";
	Colour = 0x99CC00;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	Temperature = 293.15f;
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_DRAWONCTYPE;
	Description = "Repels or attracts particles based on its temperature.";
}
