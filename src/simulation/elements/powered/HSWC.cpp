#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/SameElementSwitch.h"
#include "simulation/elements/powered/Powered.h"

// Lets heat through only while switched on.
Element_HSWC::Element_HSWC()
{
	Name = "HSWC";
	Colour = 0x3B0A0A;
	MakePoweredDevice(*this);
	HeatConduct = 251;
	Description = "Heat switch. Conducts heat only when activated.";
	Update = &Element_HSWC::update;
	Graphics = &Element_HSWC::graphics;
}

// Lets heat through only while on; the heat exchange itself reads the switch.
int Element_HSWC::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	if (IsOnElseSettle(parts[i]))
		SpreadSwitchState(sim, i, x, y, PT_HSWC);
	return 0;
}

int Element_HSWC::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &, int &,
                           int &, int &, int &, int &)
{
	colr += SwitchGlow(cpart.life) * 19;
	return 0;
}
