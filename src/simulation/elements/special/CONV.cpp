#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Converts its neighbours into the first element it touches.
Element_CONV::Element_CONV()
{
	Name = "CONV";
	Colour = 0x0AAB0A;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
	Description = "Converter. Converts everything into whatever it first touches.";
}
