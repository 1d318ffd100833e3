#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Liquid rubidium freezes back at 38 C and bursts into flame when hot.
Element_LRBD::Element_LRBD()
{
	Name = "LRBD";
	Colour = 0xAAAAAA;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeLiquid(*this);
	MoveLikeMolten(*this);
	HotAir = 0.000001f;
	Flammable = 1000;
	Explosive = 1;
	Hardness = 2;
	Weight = 45;
	Temperature = 340.15f;
	HeatConduct = 170;
	Properties = TYPE_LIQUID | PROP_CONDUCTS | PROP_LIFE_DEC;
	LowTemperature = 311.0f;
	LowTemperatureTransition = PT_RBDM;
	HighTemperature = 961.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Liquid Rubidium.";
}
