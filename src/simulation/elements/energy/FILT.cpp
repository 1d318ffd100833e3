#include "simulation/elements/energy/FILT.h"

#include "common/Random.h"
#include "simulation/Helpers.h"
#include "simulation/PixelModes.h"
#include "simulation/elements/energy/WavelengthColour.h"

#include "simulation/elements/Kinds.h"
#include <cstdint>

// A filter changes the wavelengths of the light that passes it; it keeps its temperature (which may set its colour)
// out of the air's heat.
Element_FILT::Element_FILT()
{
	Name = "FILT";
	Colour = 0x000056;
	ShowInMenu(*this, SC_SOLIDS);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_LIFE_DEC | PROP_NOAMBHEAT;
	Description = "Filter for photons, changes the color.";
	Graphics = &Element_FILT::graphics;
}

namespace
{
// Every 40 K above 273 K moves a filter's colour one band toward red. NaN counts as 0.
int TemperatureSteps(float temp)
{
	return SaturateToInt((temp - 273.0f) * 0.025f);
}

// Five neighbouring bands picked by the temperature.
int TemperatureBand(float temp)
{
	const int steps = TemperatureSteps(temp);
	if (steps < 0)
		return 0x1F;
	if (steps <= 25)
		return 0x1F << steps;
	return 0x3E000000; // the five reddest
}

// The shifts act on all 32 bits and then keep the 30 bands; counts wrap modulo 32.
int ShiftTowardRed(int w, int count)
{
	return int(std::uint32_t(w) << (count & 31)) & WAVELENGTH_BANDS;
}

int ShiftTowardBlue(int w, int count)
{
	return (w >> (count & 31)) & WAVELENGTH_BANDS;
}

// Modes 4 and 5 shift by the temperature, at least by one band.
int TemperatureShift(float temp)
{
	const int steps = TemperatureSteps(temp);
	return steps >= 1 ? steps : 1;
}

// The lowest band of a set that holds one, as a value (a power of two up to 2^29).
std::int64_t LowestBand(int f)
{
	return std::int64_t(std::uint32_t(f) & (0u - std::uint32_t(f)));
}

// Each of the three low bytes moves by -2..2, one draw each, lowest byte first. A byte
// that goes below 0 or above 255 spills into the bits above it, and the result keeps
// whatever that gives.
int ScatterLikeOldQuartz(int w)
{
	std::uint32_t result = std::uint32_t(w) & 0xFF000000u;
	for (int shift = 0; shift <= 16; shift += 8) {
		const int jitter = Random() % 5 - 2;
		result |= std::uint32_t(((w >> shift) & 0xFF) + jitter) << shift;
	}
	return int(result);
}
} // namespace

int Element_FILT::OwnWavelengths(const Particle &filter)
{
	if (filter.ctype & WAVELENGTH_BANDS)
		return filter.ctype;
	return TemperatureBand(filter.temp);
}

int Element_FILT::ApplyToWavelengths(const Particle &filter, int w)
{
	const int f = OwnWavelengths(filter);
	switch (filter.tmp) {
	case FILT_SET:
		return f;
	case FILT_AND:
		return f & w;
	case FILT_OR:
		return f | w;
	case FILT_SUBTRACT:
		return ~f & w;
	case FILT_RED_SHIFT:
		return ShiftTowardRed(w, TemperatureShift(filter.temp));
	case FILT_BLUE_SHIFT:
		return ShiftTowardBlue(w, TemperatureShift(filter.temp));
	case FILT_NO_EFFECT:
		return w;
	case FILT_XOR:
		return f ^ w;
	case FILT_NOT:
		return ~w & WAVELENGTH_BANDS;
	case FILT_QRTZ_SCATTER:
		return ScatterLikeOldQuartz(w);
	case FILT_VARIABLE_RED:
		return int(std::uint32_t(w) * std::uint32_t(LowestBand(f))) & WAVELENGTH_BANDS;
	case FILT_VARIABLE_BLUE:
		return int(std::int64_t(w) / LowestBand(f)) & WAVELENGTH_BANDS;
	default:
		// Unknown modes act as "set colour".
		return f;
	}
}

int Element_FILT::graphics(GraphicsContext &, const Particle &cpart, int, int, int &pixelMode, int &cola, int &colr,
                           int &colg, int &colb, int &, int &, int &, int &)
{
	const WavelengthColour colour = ColourOfWavelengths(OwnWavelengths(cpart));
	colr = colour.red;
	colg = colour.green;
	colb = colour.blue;
	// A ray that has just crossed the filter makes it flash for a few frames.
	cola = cpart.life >= 1 && cpart.life <= 4 ? 127 + 30 * cpart.life : 127;
	pixelMode = int((unsigned(pixelMode) & ~PMODE) | PMODE_BLEND);
	return 0;
}
