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

// The random draws that drawing a particle takes, one for each of its spark, flare and
// long-flare modes, in that order. The pass takes them in slot order on its own thread,
// so that the game's one stream of chance sees them as it always has.
struct Renderer::Chances
{
	int spark = 0;
	int flare = 0;
	int longFlare = 0;
};
