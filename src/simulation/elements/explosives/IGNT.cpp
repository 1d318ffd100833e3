#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// An ignition cord throwing fire and sparks while it burns down.
Element_IGNT::Element_IGNT()
{
	Name = "IGNC";
	Colour = 0xC0B050;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 88;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_KILL | PROP_SPARKSETTLE;
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Ignition cord. Burns slowly with fire and sparks.";
}
