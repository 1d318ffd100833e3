#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Thermite: does not burn by the flammability rule; fire turns it into very hot molten metal.
Element_THRM::Element_THRM()
{
	Name = "THRM";
	Colour = 0xA08090;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	MoveLikeSand(*this);
	Meltable = 2;
	Hardness = 2;
	Weight = 90;
	HeatConduct = 211;
	Description = "Thermite. Burns at extremely high temperature.";
}
