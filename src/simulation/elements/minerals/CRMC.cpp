#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Shades.h"

// Ceramic: the heat step decides what it melts into.
Element_CRMC::Element_CRMC()
{
	Name = "CRMC";
	Colour = 0xD6D1D4;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this, 0.0f);
	Hardness = 5;
	HeatConduct = 35;
	Properties = TYPE_SOLID | PROP_NEUTPASS;
	HighTemperature = 2887.15f;
	HighTemperatureTransition = SPECIAL_TRANSITION; // the heat step picks what it melts into
	Description = "Ceramic. Gets stronger under pressure.";
	Update = &Element_CRMC::update;
	Graphics = &Element_CRMC::graphics;
}

int Element_CRMC::update(Simulation &sim, int i, int x, int y, int, int, Particle *, ParticleMap &)
{
	// Strong suction crumbles ceramic back into clay.
	if (sim.pressure[y / CELL][x / CELL] < -30.0f)
		sim.CreateParticle(i, x, y, PT_CLST);
	return 0;
}

int Element_CRMC::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	AddGreyShade(colr, colg, colb, double(cpart.tmp2) * 8 - 16);
	return 0;
}
