#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/granular/Granular.h"

// Broken electronics, left by pulses.
Element_BREC::Element_BREC()
{
	Name = "BREL";
	Colour = 0x707060;
	MakePowder(*this);
	MoveLikeSand(*this);
	Gravity = 0.18f;
	Meltable = 2;
	Hardness = 2;
	Weight = 90;
	HeatConduct = 211;
	Properties = TYPE_PART | PROP_CONDUCTS | PROP_HOT_GLOW | PROP_LIFE_DEC;
	Description =
	    "Broken electronics. Formed from EMP blasts, and when constantly sparked while under pressure, turns to EXOT.";
}
