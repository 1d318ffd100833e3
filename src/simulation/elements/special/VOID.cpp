#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Swallows any particle that moves into it and draws the air in.
Element_VOID::Element_VOID()
{
	Name = "VOID";
	Colour = 0x790B0B;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this, 1.0f);
	HotAir = -0.0003f;
	Hardness = 0;
	HeatConduct = 251;
	Description = "Hole, will drain away any particles.";
}
