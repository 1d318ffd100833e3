/*
 * Sets up a clone that makes particles only while its life is DEVICE_ON. Each update settles the
 * switch and looks for sparks before it learns or clones, so the cloning test sees the state those
 * steps left.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/clones/Clones.h"
#include "simulation/elements/powered/Powered.h"

// A clone that works only while switched on.
Element_PCLN::Element_PCLN()
{
	Name = "PCLN";
	Colour = 0x3B3B0A;
	MakeClone(*this, SC_POWERED);
	Hardness = 1;
	Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
	Description = "Powered clone. When activated, duplicates any particles it touches.";
	Update = &Element_PCLN::update;
	Graphics = &Element_PCLN::graphics;
}

int Element_PCLN::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	SettleSwitch(self);
	WatchSwitchingSparks(sim, i, x, y, PT_PCLN);
	// Learning needs no power, and what was learned stays for as long as KnowsElement accepts it.
	if (!KnowsElement(sim, self))
		LearnElement(sim, i, x, y, true);
	if (KnowsElement(sim, self) && self.life == DEVICE_ON)
		CloneElement(sim, i, x, y, true);
	return 0;
}

int Element_PCLN::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &, int &, int &, int &, int &)
{
	const int glow = SwitchGlow(cpart.life) * 10;
	colr += glow;
	colg += glow;
	return 0;
}
