/*
 * Sets up a loose, particle-type material that borrows its update and graphics from Element_VIBR,
 * so a change to either there also alters this element.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// The broken form of vibranium.
Element_BVBR::Element_BVBR()
{
	Name = "BVBR";
	Colour = 0x005000;
	ShowInMenu(*this, SC_NUCLEAR);
	MoveLikeMolten(*this);
	Falldown = 1;
	Hardness = 0;
	Weight = 67;
	HeatConduct = 164;
	Properties = TYPE_PART | PROP_LIFE_DEC;
	Description = "Broken vibranium.";
	Update = &Element_VIBR::update;
	Graphics = &Element_VIBR::graphics;
}
