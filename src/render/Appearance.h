#pragma once

#include "render/Renderer.h"

// How one particle is drawn this frame, as the particle pass works it out: the pixel
// modes, the colour and alpha, the fire-glow colour and alpha, and the decoration's
// channels. All plain ints: graphics routines may leave them out of range until the
// clamp.
struct Renderer::Appearance
{
	int pixelMode;
	int cola, colr, colg, colb;
	int firea, firer, fireg, fireb;
	int deca, decr, decg, decb;

	bool Has(unsigned int modes) const { return unsigned(pixelMode) & modes; }
	Pixel Colour() const { return PixelRGB(colr, colg, colb); }
};
