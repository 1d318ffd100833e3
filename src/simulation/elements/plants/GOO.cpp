#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Goo deforms under pressure and disappears.
Element_GOO::Element_GOO()
{
	Name = "GOO";
	Colour = 0x804000;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	AirLoss = 0.97f;
	Loss = 0.5f;
	Hardness = 12;
	PhotonReflectWavelengths = 0x3FFAAA00;
	HeatConduct = 75;
	Properties = TYPE_SOLID | PROP_NEUTPENETRATE | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	Description = "Deforms and disappears under pressure.";
	Update = &Element_GOO::update;
}

int Element_GOO::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	// Goo holds still until pressure wakes it, then drifts with the air for a while.
	Particle &p = parts[i];
	const int cx = x / CELL, cy = y / CELL;
	if (p.life == 0) {
		if (sim.pressure[cy][cx] <= 1.0f)
			return 0;
		p.life = Random() % 80 + 300;
	}
	p.vx += 0.1f * sim.velocityX[cy][cx];
	p.vy += 0.1f * sim.velocityY[cy][cx];
	return 0;
}
