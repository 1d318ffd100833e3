#include "simulation/elements/electronics/EMP.h"

#include "simulation/elements/electronics/Electronics.h"

// An electromagnetic pulse waits for a spark, then damages electronics all over the world at the end of the frame.
Element_EMP::Element_EMP()
{
	Name = "EMP";
	Colour = 0x66AAFF;
	MakeElectronic(*this);
	Hardness = 3;
	HeatConduct = 121;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description = "Electromagnetic pulse. Breaks activated electronics.";
	Graphics = &Element_EMP::graphics;
}

// A triggered pulse glows white and fades back to blue as its life runs down.
int Element_EMP::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                          int &colb, int &, int &, int &, int &)
{
	if (cpart.life != 0) {
		const int glow = SaturateToInt(cpart.life * 1.5);
		colr = glow;
		colg = glow;
		colb = SaturateToInt(200.0 - cpart.life);
	}
	return 0;
}
