#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/machines/Forces.h"

#include <algorithm>

// Speeds up what touches it.
Element_ACEL::Element_ACEL()
{
	Name = "ACEL";
	Colour = 0x0099CC;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 251;
	Description = "Accelerator, speeds up nearby elements.";
	Update = &Element_ACEL::update;
	Graphics = &Element_ACEL::graphics;
}

int Element_ACEL::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	// life is the strength in percent; 0 means 10 %, and it tops out at 1000 %.
	float factor;
	if (self.life == 0)
		factor = 1.1f;
	else if (self.life > 1000)
		factor = 11.0f;
	else
		factor = 1.0f + float(std::max(self.life, 0)) * 0.01f;
	ScaleTouchingVelocities(sim, self, x, y, factor);
	return 0;
}

int Element_ACEL::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &, int &,
                           int &, int &, int &, int &, int &)
{
	// It glows in a frame in which it acted.
	if (cpart.tmp)
		pixelMode |= PMODE_GLOW;
	return 0;
}
