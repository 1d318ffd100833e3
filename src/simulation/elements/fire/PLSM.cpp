#include "simulation/GraphicsContext.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/fire/Flames.h"

// Plasma glows brightly, in colours from deep violet to pale cyan as it fades.
int Element_PLSM::graphics(GraphicsContext &gfx, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	DrawAsFlame(gfx.plasmaGradient, float(cpart.life), pixelMode, colr, colg, colb, firea, firer, fireg, fireb);
	pixelMode |= PMODE_GLOW | PMODE_ADD;
	return 0;
}

// Plasma: the hottest thing there is, drifting and fading like fire.
Element_PLSM::Element_PLSM()
{
	Name = "PLSM";
	Colour = 0xBB99FF;
	ShowInMenu(*this, SC_GAS);
	MakeGas(*this);
	MoveLikeFlame(*this);
	Diffusion = 0.3f;
	HotAir = 0.001f;
	Hardness = 0;
	Temperature = 10273.15f;
	HeatConduct = 5;
	Properties = TYPE_GAS | PROP_LIFE_DEC | PROP_LIFE_KILL;
	Description = "Plasma, extremely hot.";
	Update = &Element_FIRE::update;
	Graphics = &Element_PLSM::graphics;
}
