#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Molten material: its ctype is what it was, and the heat step decides from that when and into what it sets.
Element_LAVA::Element_LAVA()
{
	Name = "LAVA";
	Colour = 0xE05010;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeMolten(*this);
	HotAir = 0.0003f;
	Hardness = 2;
	PhotonReflectWavelengths = 0x3FF00000;
	Weight = 45;
	Temperature = 1795.15f;
	HeatConduct = 60;
	Properties = TYPE_LIQUID | PROP_LIFE_DEC;
	LowTemperature = 9999.0f;
	LowTemperatureTransition = SPECIAL_TRANSITION; // set by the heat step from ctype
	Description = "Molten lava. Ignites flammable materials. Generated when metals and other materials melt, "
	              "solidifies when cold.";
}
