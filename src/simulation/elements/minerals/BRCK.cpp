/*
 * Sets up a still solid that becomes stone or lava through its transition fields alone, and gives
 * marked bricks a glow when they are drawn.
 */
#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Brick crumbles into stone under pressure and melts into lava.
Element_BRCK::Element_BRCK()
{
	Name = "BRCK";
	Colour = 0x808080;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_HOT_GLOW;
	HighPressure = 8.8f;
	HighPressureTransition = PT_STNE;
	HighTemperature = 1223.0f;
	HighTemperatureTransition = PT_LAVA;
	Description = "Brick, breakable building material.";
	Graphics = &Element_BRCK::graphics;
}

int Element_BRCK::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	// Brick marked by tmp 1 glows blue.
	if (cpart.tmp == 1) {
		pixelMode = int(unsigned(pixelMode) | FIRE_ADD);
		// Raised before the fire colour is copied from it, so pixel and glow share the tint: from
		// the plain colour, blue goes from 128 to 228 while red and green stay at 128.
		colb += 100;
		firea = 40;
		firer = colr;
		fireg = colg;
		fireb = colb;
	}
	return 0;
}
