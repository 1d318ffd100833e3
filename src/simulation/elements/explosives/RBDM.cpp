/*
 * Fills in the record for solid rubidium, the cold half of a pair with LRBD.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Rubidium melts at a mere 39 C into its liquid form.
Element_RBDM::Element_RBDM()
{
	Name = "RBDM";
	Colour = 0xCCCCCC;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeSolid(*this);
	HoldStill(*this);
	Flammable = 1000;
	Explosive = 1;
	Meltable = 50;
	Hardness = 1;
	HeatConduct = 240;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_LIFE_DEC;
	// LRBD turns solid again at 311 K, so the 1 K gap keeps a particle from flipping between the
	// two.
	HighTemperature = 312.0f;
	HighTemperatureTransition = PT_LRBD;
	Description = "Rubidium. Explosive, especially on contact with water. Low melting point.";
}
