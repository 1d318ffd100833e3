/*
 * Fills in the record for gunpowder and sets no update routine, so its behaviour rests on these
 * values.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Gunpowder burns at once; its record is all it needs.
Element_GUNP::Element_GUNP()
{
	Name = "GUN";
	Colour = 0xC0C0D0;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeGrains(*this);
	Advection = 0.7f;
	AirDrag = 0.02f;
	AirLoss = 0.94f;
	Loss = 0.8f;
	Collision = -0.1f;
	Gravity = 0.1f;
	Flammable = 600;
	Explosive = 1;
	Hardness = 10;
	Weight = 85;
	HeatConduct = 97;
	// 673 K is about 400 C; at such heat it becomes fire without a flame beside it.
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Gunpowder. Light dust, explodes on contact with fire or spark.";
}
