#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/granular/Granular.h"

// Sawdust is light enough to float on water.
Element_SAWD::Element_SAWD()
{
	Name = "SAWD";
	Colour = 0xF0F0A0;
	MakePowder(*this);
	MoveLikeLightDust(*this);
	Flammable = 10;
	Weight = 18;
	HeatConduct = 70;
	Properties = TYPE_PART | PROP_NEUTPASS;
	Description = "Sawdust. Floats on water.";
	// No graphics routine: drawn flat in its colour.
	Graphics = nullptr;
}
