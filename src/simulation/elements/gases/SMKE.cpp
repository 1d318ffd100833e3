#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Smoke is a dark haze over what lies behind it.
int Element_SMKE::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &colr, int &colg,
                           int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	colr = colg = colb = 55;
	firea = 75;
	firer = fireg = fireb = 55;
	pixelMode = FIRE_BLEND;
	return 1;
}

// Smoke rises from dying flames and fades away.
Element_SMKE::Element_SMKE()
{
	Name = "SMKE";
	Colour = 0x222222;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	MoveLikeFlame(*this);
	HotAir = 0.001f;
	Falldown = 1;
	Hardness = 1;
	Temperature = 615.15f;
	HeatConduct = 88;
	Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL_DEC;
	HighTemperature = 625.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Smoke, created by fire.";
	Graphics = &Element_SMKE::graphics;
}
