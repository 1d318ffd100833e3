/*
 * Chooses the pixel mode and fire glow from the element's property flags alone, so particles of
 * one type get the same answer.
 */
#include "simulation/GraphicsContext.h"
#include "simulation/PixelModes.h"
#include "simulation/Simulation.h"
#include "simulation/elements/Element.h"

int DefaultElementGraphics(GraphicsContext &gfx, const Particle &cpart, int, int, int &pixelMode, int &, int &colr,
                           int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb)
{
	const unsigned int properties = gfx.sim->elements[cpart.type & 0xFF].Properties;
	if (properties & PROP_RADIOACTIVE)
		pixelMode |= PMODE_GLOW;
	if (properties & TYPE_LIQUID)
		pixelMode |= PMODE_BLUR;
	if (properties & TYPE_GAS) {
		// A gas is a soft glow rather than a pixel.
		pixelMode = (pixelMode & ~PMODE) | FIRE_BLEND;
		// The glow takes half of the colour passed in: a red of 200 gives a firer of 100.
		firer = colr / 2;
		fireg = colg / 2;
		fireb = colb / 2;
		firea = 125;
		pixelMode |= DECO_FIRE;
	}
	return 1;
}
