#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/energy/Energy.h"

// Light: photons fly straight, reflect and refract, and carry a set of wavelengths.
Element_PHOT::Element_PHOT()
{
	Name = "PHOT";
	Colour = 0xFFFFFF;
	MakeEnergyParticle(*this);
	Hardness = 0;
	Temperature = 1195.15f;
	HeatConduct = 251;
	Properties = TYPE_ENERGY | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Photons. Refracts through glass, scattered by quartz, and color-changed by different elements. "
	              "Ignites flammable materials.";
}
