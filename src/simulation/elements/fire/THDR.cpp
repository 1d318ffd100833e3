#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Thunder falls, sparks metal and bursts with a pressure blast.
Element_THDR::Element_THDR()
{
	Name = "THDR";
	Colour = 0xFFFFA0;
	ShowInMenu(*this, SC_EXPLOSIVE);
	Loss = 0.3f;
	Collision = -0.99f;
	Gravity = 0.6f;
	Diffusion = 0.62f;
	Hardness = 0;
	Weight = 1;
	Temperature = 9273.15f;
	HeatConduct = 1;
	Properties = TYPE_PART;
	Description = "Lightning! Very hot, inflicts damage upon most materials, and transfers current to metals.";
}
