#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Mercury changes volume with temperature and soaks up neutrons.
Element_MERC::Element_MERC()
{
	Name = "MERC";
	Colour = 0x736B6D;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	Advection = 0.4f;
	AirDrag = 0.04f;
	AirLoss = 0.94f;
	Loss = 0.8f;
	Gravity = 0.3f;
	Hardness = 20;
	Weight = 91;
	HeatConduct = 251;
	Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_NEUTABSORB | PROP_LIFE_DEC;
	Description = "Mercury. Volume changes with temperature, Conductive.";
}
