/*
 * Draws a ray point from its own fields: tmp picks the fade rule, life drives the opacity, and any
 * wavelength bits in ctype replace the colour passed in.
 */
#include "simulation/PixelModes.h"
#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"
#include "simulation/elements/energy/FILT.h"
#include "simulation/elements/energy/WavelengthColour.h"

#include <algorithm>
#include <cstdint>

// A ray point lives only until its countdown ends, and has no menu button.
Element_BRAY::Element_BRAY()
{
	Name = "BRAY";
	Colour = 0xFFFFFF;
	MakeElectronic(*this);
	MenuVisible = 0;
	Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_LIFE_KILL;
	Description = "Ray Point. Rays create points when they collide.";
	Graphics = &Element_BRAY::graphics;
}

namespace
{
// Takes 64 bits because callers multiply life first; a huge life is then capped at 255 instead of
// overflowing int.
int Opacity(std::int64_t alpha)
{
	return int(std::min<std::int64_t>(alpha, 255));
}
} // namespace

// Plain points fade fast, crossings slowly; erasing points flash orange.
int Element_BRAY::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &cola, int &colr,
                           int &colg, int &colb, int &, int &, int &, int &)
{
	switch (cpart.tmp) {
	case 0:
	case 1:
		// Life 30 gives 210 for tmp 0 but 7 for tmp 1; full opacity holds down to life 37 and life
		// 1020 respectively.
		cola = cpart.tmp == 0 ? Opacity(std::int64_t(cpart.life) * 7) : Opacity(cpart.life / 4);
		if (cpart.ctype & WAVELENGTH_BANDS) {
			const WavelengthColour colour = ColourOfWavelengths(cpart.ctype);
			colr = colour.red;
			colg = colour.green;
			colb = colour.blue;
		}
		break;
	case 2:
		cola = Opacity(std::int64_t(cpart.life) * 100);
		colr = 255;
		colg = 150;
		colb = 50;
		break;
	default:
		cola = 255;
		break;
	}
	// Clears the old PMODE bits first, so blending replaces the earlier mode.
	pixelMode = (pixelMode & ~PMODE) | PMODE_BLEND | PMODE_GLOW;
	return 0;
}
