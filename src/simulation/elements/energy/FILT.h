#pragma once

#include "simulation/elements/Element.h"

// Light carries a set of 30 wavelength bands in a 32-bit value: bit 0 the bluest, bit
// 29 the reddest.
constexpr int WAVELENGTH_BANDS = 0x3FFFFFFF; // every band: white light

// What a filter does to the light that passes it, by its tmp.
constexpr int FILT_SET = 0;            // the filter's own set
constexpr int FILT_AND = 1;            // only bands in both
constexpr int FILT_OR = 2;             // bands in either
constexpr int FILT_SUBTRACT = 3;       // the light without the filter's bands
constexpr int FILT_RED_SHIFT = 4;      // shifted toward red by the temperature
constexpr int FILT_BLUE_SHIFT = 5;     // shifted toward blue by the temperature
constexpr int FILT_NO_EFFECT = 6;      // unchanged
constexpr int FILT_XOR = 7;            // bands in one but not both
constexpr int FILT_NOT = 8;            // every band the light lacks
constexpr int FILT_QRTZ_SCATTER = 9;   // the old quartz scattering: random jitter
constexpr int FILT_VARIABLE_RED = 10;  // shifted toward red by the filter's lowest band
constexpr int FILT_VARIABLE_BLUE = 11; // shifted toward blue by the filter's lowest band
constexpr int FILT_MODE_COUNT = 12;

// A filter: a solid that changes the wavelengths of light passing through it.
class Element_FILT : public Element
{
public:
	Element_FILT();
	static int graphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,
	                    int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb);

	// The filter's own set: its ctype when that holds a band, else five bands chosen by
	// its temperature.
	static int OwnWavelengths(const Particle &filter);
	// The set of light w after it passes the filter, by the filter's mode. Exact 32-bit
	// arithmetic: saves and machines depend on every bit of the result.
	static int ApplyToWavelengths(const Particle &filter, int w);
};
