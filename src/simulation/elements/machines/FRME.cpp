#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Frame: lets a piston move whole blocks.
Element_FRME::Element_FRME()
{
	Name = "FRME";
	Colour = 0x999988;
	ShowInMenu(*this, SC_FORCE);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 0;
	HeatConduct = 0;
	Description = "Frame, can be used with pistons to push many particles.";
	Graphics = &Element_FRME::graphics;
}

// A plain frame, which drags only frame, is drawn lighter than a sticky one.
int Element_FRME::graphics(GraphicsContext &, const Particle &cpart, int, int, int &, int &, int &colr, int &colg,
                           int &colb, int &, int &, int &, int &)
{
	constexpr int PlainFrameTint = 30;
	if (cpart.tmp) {
		colr += PlainFrameTint;
		colg += PlainFrameTint;
		colb += PlainFrameTint;
	}
	return 0;
}
