/*
 * Sets up a clone with two separate clocks: life holds its switch state and tmp2 its breaking
 * countdown. Each update deals with breaking first, then learns an element if it knows none, and
 * clones only while life is DEVICE_ON. The graphics routine brightens the colour from the same
 * switch state.
 */
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/SameElementSwitch.h"
#include "simulation/elements/clones/Clones.h"
#include "simulation/elements/powered/Powered.h"

// A switched clone that also breaks loose under pressure.
Element_PBCN::Element_PBCN()
{
	Name = "PBCN";
	Colour = 0x3B1D0A;
	MakeClone(*this, SC_POWERED);
	AirLoss = 0.97f;
	Loss = 0.5f;
	Hardness = 12;
	Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
	Description = "Powered breakable clone.";
	Update = &Element_PBCN::update;
	Graphics = &Element_PBCN::graphics;
}

int Element_PBCN::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	int countdown = self.tmp2;
	// Zero means still intact, so the 80 to 119 frames are drawn once and later pressure cannot
	// restart them.
	if (countdown == 0 && sim.pressure[y / CELL][x / CELL] > CLONE_BREAKING_PRESSURE)
		countdown = BreakingCountdown();
	if (countdown > 0) {
		DriftWithAir(sim, self, x, y);
		self.tmp2 = countdown - 1;
		// The last frame: leave at once, as slot i no longer holds this clone.
		if (countdown == 1) {
			sim.KillParticle(i);
			return 1;
		}
	}
	if (!KnowsElement(sim, self))
		LearnElement(sim, i, x, y, true);
	if (self.life == DEVICE_ON) {
		SpreadSwitchState(sim, i, x, y, PT_PBCN);
		if (KnowsElement(sim, self))
			CloneElement(sim, i, x, y, true);
	} else if (self.life > 0)
		self.life--;
	return 0;
}

int Element_PBCN::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &, int &, int &, int &, int &)
{
	const int glow = SwitchGlow(cpart.life) * 10;
	colr += glow;
	colg += glow / 2;
	return 0;
}
