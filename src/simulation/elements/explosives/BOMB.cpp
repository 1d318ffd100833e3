#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A bomb that blows a round hole when it touches something.
Element_BOMB::Element_BOMB()
{
	Name = "BOMB";
	Colour = 0xFFF288;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 30;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_PART | PROP_SPARKSETTLE;
	Description = "Bomb. Explodes and destroys all surrounding particles when it touches something.";
}
