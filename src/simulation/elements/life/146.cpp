#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A disabled left-over of the Game Of Life section.
Element_146::Element_146()
{
	Name = "BRAN";
	Colour = 0xCCCC00;
	MakeSolid(*this);
	HoldStill(*this);
	MenuSection = SC_LIFE;
	Hardness = 0;
	Temperature = 9000.0f;
	HeatConduct = 40;
	Properties = TYPE_SOLID | PROP_LIFE;
	Description = "Brian 6 S6/B246/3";
}
