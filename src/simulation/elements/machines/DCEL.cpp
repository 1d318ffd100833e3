#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/machines/Forces.h"

#include <algorithm>

// Slows down what touches it.
Element_DCEL::Element_DCEL()
{
	Name = "DCEL";
	Colour = 0x99CC00;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 251;
	Description = "Decelerator, slows down nearby elements.";
	Update = &Element_DCEL::update;
	Graphics = &Element_DCEL::graphics;
}

int Element_DCEL::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	// life is the strength in percent; 0 divides by 1.1, and from 100 % on it stops.
	float factor;
	if (self.life == 0)
		factor = 0.9090909f;
	else if (self.life > 100)
		factor = 0.0f;
	else
		factor = 1.0f - float(std::max(self.life, 0)) * 0.01f;
	ScaleTouchingVelocities(sim, self, x, y, factor);
	return 0;
}

int Element_DCEL::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &, int &,
                           int &, int &, int &, int &, int &)
{
	// It glows in a frame in which it acted.
	if (cpart.tmp)
		pixelMode |= PMODE_GLOW;
	return 0;
}
