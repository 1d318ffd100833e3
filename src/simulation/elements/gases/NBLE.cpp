#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Noble gas conducts and ionises into plasma when sparked.
Element_NBLE::Element_NBLE()
{
	Name = "NBLE";
	Colour = 0xEB4917;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	MoveLikeGas(*this);
	HotAir = 0.001f;
	Hardness = 1;
	PhotonReflectWavelengths = 0x3FFF8000;
	Temperature = 297.15f;
	HeatConduct = 106;
	Properties = TYPE_GAS | PROP_CONDUCTS | PROP_LIFE_DEC;
	Description = "Noble Gas. Diffuses and conductive. Ionizes into plasma when introduced to electricity.";
}
