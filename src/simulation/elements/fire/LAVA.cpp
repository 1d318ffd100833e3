#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/fire/Flames.h"
#include <algorithm>

// Lava shines white-hot when freshly molten and settles to orange, blurred like any liquid.
int Element_LAVA::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	const int life = FadingLife(cpart.life);
	colr = std::min(2 * life + 224, 255);
	colg = std::min(life + 80, 192);
	colb = std::min(life / 2 + 16, 128);
	firea = 40;
	firer = colr;
	fireg = colg;
	fireb = colb;
	pixelMode |= FIRE_ADD | PMODE_BLUR;
	return 0;
}

// Molten material: its ctype is what it was, and the heat step decides from that when and into what it sets.
Element_LAVA::Element_LAVA()
{
	Name = "LAVA";
	Colour = 0xE05010;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeMolten(*this);
	HotAir = 0.0003f;
	Hardness = 2;
	PhotonReflectWavelengths = 0x3FF00000;
	Weight = 45;
	Temperature = 1795.15f;
	HeatConduct = 60;
	Properties = TYPE_LIQUID | PROP_LIFE_DEC;
	LowTemperature = 9999.0f;
	LowTemperatureTransition = SPECIAL_TRANSITION; // set by the heat step from ctype
	Description = "Molten lava. Ignites flammable materials. Generated when metals and other materials melt, "
	              "solidifies when cold.";
	Update = &Element_FIRE::update;
	Graphics = &Element_LAVA::graphics;
}
