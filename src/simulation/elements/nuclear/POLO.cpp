#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/nuclear/Nuclear.h"

// Polonium emits neutrons and heats itself.
Element_POLO::Element_POLO()
{
	Name = "POLO";
	Colour = 0x506030;
	ShowInMenu(*this, SC_NUCLEAR);
	MakeGrains(*this);
	MoveLikeHeavyIsotope(*this);
	Meltable = 1;
	Hardness = 0;
	PhotonReflectWavelengths = 0x000FF200;
	Weight = 90;
	Temperature = 388.15f;
	HeatConduct = 251;
	Properties = TYPE_PART | PROP_NEUTPASS | PROP_DEADLY | PROP_RADIOACTIVE | PROP_LIFE_DEC;
	HighTemperature = 526.95f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Polonium, highly radioactive. Decays into NEUT and heats up.";
}
