#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Hardened paste, which softens again when the pressure drops.
Element_PSTS::Element_PSTS()
{
	Name = "PSTS";
	Colour = 0x776677;
	MakeSolid(*this);
	HoldStill(*this, 0.0f);
	MenuSection = SC_HIDDEN;
	Enabled = 1;
	Hardness = 20;
	Temperature = 293.15f;
	HeatConduct = 29;
	LowPressure = 0.5f;
	LowPressureTransition = PT_PSTE;
	Description = "Solid form of PSTE.";
}
