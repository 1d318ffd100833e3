#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A destructive bomb that chews through nearly anything.
Element_DEST::Element_DEST()
{
	Name = "DEST";
	Colour = 0xFF3311;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	Advection = -0.05f;
	AirLoss = 0.95f;
	Loss = 0.95f;
	Collision = -0.1f;
	Gravity = 0.4f;
	Hardness = 0;
	Weight = 101;
	HeatConduct = 150;
	Properties = TYPE_PART | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "More destructive Bomb, can break through virtually anything.";
}
