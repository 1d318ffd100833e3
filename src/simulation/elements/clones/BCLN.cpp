#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/clones/Clones.h"

// A clone that breaks loose under pressure and drifts away before it vanishes.
Element_BCLN::Element_BCLN()
{
	Name = "BCLN";
	Colour = 0xFFD040;
	MakeClone(*this, SC_SPECIAL);
	AirLoss = 0.97f;
	Loss = 0.5f;
	Hardness = 12;
	Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
	Description = "Breakable Clone.";
	Update = &Element_BCLN::update;
}

// Once broken loose its life counts down to its end (the frame step removes it).
int Element_BCLN::update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,
                         ParticleMap &pmap)
{
	Particle &self = parts[i];
	if (self.life == 0 && sim.pressure[y / CELL][x / CELL] > CLONE_BREAKING_PRESSURE)
		self.life = BreakingCountdown();
	if (self.life > 0)
		DriftWithAir(sim, self, x, y);
	return Element_CLNE::update(sim, i, x, y, surroundSpace, nt, parts, pmap);
}
