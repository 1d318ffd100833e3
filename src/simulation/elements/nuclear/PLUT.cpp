#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/nuclear/Nuclear.h"

// Plutonium turns into neutrons under pressure.
Element_PLUT::Element_PLUT()
{
	Name = "PLUT";
	Colour = 0x407020;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGrains(*this);
	MoveLikeHeavyIsotope(*this);
	Hardness = 0;
	PhotonReflectWavelengths = 0x001FCE00;
	Weight = 90;
	Temperature = 299.15f;
	HeatConduct = 251;
	Properties = TYPE_PART | PROP_NEUTPASS | PROP_RADIOACTIVE;
	Description = "Plutonium. Heavy, fissile particles. Generates neutrons under pressure.";
}
