#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/sensors/Sensors.h"

// Becomes passable (and shows as a tint) under pressure; neutrons always pass.
Element_INVIS::Element_INVIS()
{
	Name = "INVS";
	Colour = 0x00CCCC;
	MakeSensor(*this);
	HoldStill(*this);
	Hardness = 15;
	HeatConduct = 164;
	Properties = TYPE_SOLID | PROP_NEUTPASS;
	Description = "Invisible to particles while under pressure.";
}
