/*
 * Sets up the gas form of virus, which runs the liquid virus's update, so it infects, is cured and
 * counts down by the same rules.
 */
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// The gas form of virus.
Element_VRSG::Element_VRSG()
{
	Name = "VRSG";
	Colour = 0xFE68FE;
	MakeGas(*this);
	MoveLikeGas(*this);
	MenuSection = SC_GAS;
	Enabled = 1;
	Flammable = 500;
	Hardness = 0;
	Temperature = 795.15f;
	HeatConduct = 251;
	Properties = TYPE_GAS | PROP_DEADLY;
	// Equal to gasVirusAbove in VIRS.cpp, which picks this form for hotter victims; change both
	// together.
	LowTemperature = 673.0f;
	LowTemperatureTransition = PT_VIRS;
	Description = "Gas Virus. Turns everything it touches into virus.";
	Update = &Element_VIRS::update;
	Graphics = &Element_VRSG::graphics;
}

// Gas virus is a soft glow.
int Element_VRSG::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &colr, int &colg,
                           int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	pixelMode = (pixelMode & ~PMODE) | FIRE_BLEND | NO_DECO;
	firea = 125;
	// The glow takes half the incoming colour: 0xFE68FE gives 127, 52, 127.
	firer = colr / 2;
	fireg = colg / 2;
	fireb = colb / 2;
	return 1;
}
