#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// A grain that bursts into a damaging blast.
Element_DMG::Element_DMG()
{
	Name = "DMG";
	Colour = 0x88FF88;
	ShowInMenu(*this, SC_FORCE);
	MakeGrains(*this);
	MoveLikeWater(*this);
	Advection = 0.0f;
	Hardness = 20;
	Weight = 30;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_PART | PROP_SPARKSETTLE;
	Description = "Generates damaging pressure and breaks any elements it hits.";
}
