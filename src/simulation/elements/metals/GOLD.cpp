#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/metals/Metals.h"

// Gold resists corrosion and reflects a few bands of light.
Element_GOLD::Element_GOLD()
{
	Name = "GOLD";
	Colour = 0xDCAD2C;
	MakeSolidMetal(*this);
	Hardness = 0;
	PhotonReflectWavelengths = 0x3C038100;
	Properties = TYPE_SOLID | PROP_CONDUCTS | PROP_NEUTPASS | PROP_HOT_GLOW | PROP_LIFE_DEC;
	HighTemperature = 1337.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Corrosion resistant metal, will reverse corrosion of iron.";
}
