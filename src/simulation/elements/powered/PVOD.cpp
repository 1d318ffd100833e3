#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/powered/Powered.h"

// Swallows entering particles while switched on.
Element_PVOD::Element_PVOD()
{
	Name = "PVOD";
	Colour = 0x792020;
	MakePoweredDevice(*this);
	HeatConduct = 251;
	Description = "Powered VOID. When activated, destroys entering particles.";
	Update = &Element_PVOD::update;
	Graphics = &Element_PVOD::graphics;
}

// Movement removes what enters a PVOD that is on; here it only switches.
int Element_PVOD::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	SettleSwitch(parts[i]);
	WatchSwitchingSparks(sim, i, x, y, PT_PVOD);
	return 0;
}

int Element_PVOD::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &, int &,
                           int &, int &, int &, int &)
{
	colr += SwitchGlow(cpart.life) * 16;
	return 0;
}
