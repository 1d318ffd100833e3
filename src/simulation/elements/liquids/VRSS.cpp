/*
 * Sets up the solid form of virus, which holds still but runs the liquid virus's update, so it
 * still spreads and can be cured.
 */
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// The solid form of virus.
Element_VRSS::Element_VRSS()
{
	Name = "VRSS";
	Colour = 0xD408CD;
	MakeSolid(*this);
	HoldStill(*this);
	MenuSection = SC_SOLIDS;
	Enabled = 1;
	Hardness = 1;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_DEADLY;
	// Equal to solidVirusBelow in VIRS.cpp, which picks this form for colder victims; change both
	// together.
	HighTemperature = 305.0f;
	HighTemperatureTransition = PT_VIRS;
	Description = "Solid Virus. Turns everything it touches into virus.";
	Update = &Element_VIRS::update;
	Graphics = &Element_VRSS::graphics;
}

int Element_VRSS::graphics(GraphicsContext &, const Particle &, int, int, int &pixelMode, int &, int &, int &, int &,
                           int &, int &, int &, int &)
{
	pixelMode |= NO_DECO;
	return 1;
}
