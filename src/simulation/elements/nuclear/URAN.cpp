#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/nuclear/Nuclear.h"

// Uranium heats up under pressure.
Element_URAN::Element_URAN()
{
	Name = "URAN";
	Colour = 0x707020;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGrains(*this);
	MoveLikeHeavyIsotope(*this);
	Hardness = 0;
	PhotonReflectWavelengths = 0x003FC000;
	Weight = 90;
	Temperature = 325.15f;
	HeatConduct = 251;
	Properties = TYPE_PART | PROP_RADIOACTIVE;
	Description = "Uranium. Heavy particles. Generates heat under pressure.";
}
