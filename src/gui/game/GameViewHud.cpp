/*
 * Builds the HUD's text lines and wavelength colours from plain values, keeping no state between
 * calls. CursorLine gets its particle text from ParticleName, which in debug mode adds what
 * DebugSuffix or FilterName reads out of ctype or tmp. Names of elements and walls come only
 * through the callbacks in Names, so those must be set before a call that needs them. Temperatures
 * arrive in kelvin and pass through Celsius and then Fixed.
 */
#include "gui/game/GameViewHud.h"

#include "simulation/elements/ElementList.h"
#include "simulation/elements/energy/FILT.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace GameViewHud
{
namespace
{
// FILT's modes by its tmp.
constexpr std::array<const char *, FILT_MODE_COUNT> FilterModes{
    "set colour", "AND", "OR",  "subtract colour",     "red shift",          "blue shift",
    "no effect",  "XOR", "NOT", "old QRTZ scattering", "variable red shift", "variable blue shift",
};

bool CarriesWavelength(int type)
{
	switch (type) {
	case PT_PHOT:
	case PT_BIZR:
	case PT_BIZRG:
	case PT_BIZRS:
	case PT_FILT:
	case PT_BRAY:
	case PT_C5:
		return true;
	default:
		return false;
	}
}

// Elements whose tmp means nothing to the player.
bool HidesTmp(int type)
{
	return type == PT_RFRG || type == PT_RFGL;
}

// Tmp2 is shown only for the types listed here, while tmp is shown for all but those in HidesTmp,
// so a new element that uses tmp2 has to be added.
bool ShowsTmp2(int type)
{
	switch (type) {
	case PT_CRAY:
	case PT_PSTN:
	case PT_EXOT:
	case PT_SOAP:
	case PT_LIGH:
	case PT_TRON:
	case PT_VIRS:
	case PT_WARP:
	case PT_LCRY:
	case PT_CBNW:
	case PT_TSNS:
	case PT_VIBR:
	case PT_DTEC:
	case PT_DRAY:
	case PT_LSNS:
		return true;
	default:
		return false;
	}
}

// Elements that keep another element in the low byte of ctype, with its ctype above.
bool HoldsElementInCtype(int type)
{
	return type == PT_CRAY || type == PT_DRAY || type == PT_CONV;
}

std::string DebugSuffix(const Particle &particle, const Names &names)
{
	// A wavelength of 0 falls through, so a photon without any band set is treated like any other
	// particle and may end as " ()".
	if (const int wavelength = Wavelength(particle))
		return " (" + std::to_string(wavelength) + ")";
	const int ctype = particle.ctype;
	// With ctype 0x0305 this names element 5 with ctype 3.
	if (HoldsElementInCtype(particle.type))
		return " (" + names.element(ctype & 0xFF, ctype >> 8) + ")";
	if (names.isValidElement(ctype))
		return " (" + names.element(ctype, 0) + ")";
	return " ()";
}

std::string FilterName(const Particle &particle, bool debug, const Names &names)
{
	std::string name = names.element(PT_FILT, 0);
	if (!debug)
		return name;
	// tmp is signed, so both ends are checked before the cast to size_t makes it an index.
	if (particle.tmp >= 0 && particle.tmp < FILT_MODE_COUNT)
		return name + " (" + FilterModes[size_t(particle.tmp)] + ")";
	return name + " (unknown mode)";
}
} // namespace

std::string Fixed(float value)
{
	// Rounds to two decimals and keeps the sign: 3.14159 gives "3.14" and -0.001 gives "-0.00".
	std::ostringstream text;
	text << std::fixed << std::setprecision(2) << value;
	return text.str();
}

float Celsius(float kelvin)
{
	return kelvin - 273.15f;
}

int Wavelength(const Particle &particle)
{
	return CarriesWavelength(particle.type) ? particle.ctype & WAVELENGTH_BANDS : 0;
}

// Spreads the bit into a window of up to five neighbours and counts how many fall in each
// channel's overlapping range. Bit 8 covers bits 6 to 10: blue 5, green 2, red 0, so scale is 624
// / 8 = 78 and the colour is (0, 156, 255) after the cap. The + 1 keeps the divisor above zero.
ui::Colour WavelengthColour(int bit)
{
	const unsigned c = bit > 2 ? 0x1Fu << (bit - 2) : 0x1Fu >> (2 - bit);
	const int red = std::popcount(c & 0x3FFC0000u);   // bits 18..29
	const int green = std::popcount(c & 0x003FFE00u); // bits 9..21
	const int blue = std::popcount(c & 0x00000FFFu);  // bits 0..11
	const int scale = 624 / (red + green + blue + 1);
	auto channel = [scale](int count) { return uint8_t(std::min(count * scale, 255)); };
	return {channel(red), channel(green), channel(blue), 255};
}

std::string ParticleName(const Particle &particle, bool debug, const Names &names)
{
	const int type = particle.type;
	const int ctype = particle.ctype;
	if (type == PT_LAVA && names.isValidElement(ctype))
		return "Molten " + names.element(ctype, 0);
	// Pipes keep the carried element in the low byte of tmp and its ctype in pavg1. An empty pipe
	// goes on to the general name below.
	if (type == PT_PIPE || type == PT_PPIP) {
		const int carried = particle.tmp & 0xFF;
		if (names.isValidElement(carried))
			return names.element(type, 0) + " with " + names.element(carried, int(particle.pavg1));
	}
	// The general path would give the same name; returning here keeps the debug suffix off, as
	// ctype is a rule and not an element.
	if (type == PT_LIFE)
		return names.element(PT_LIFE, ctype);
	if (type == PT_FILT)
		return FilterName(particle, debug, names);
	std::string name = names.element(type, ctype);
	if (debug)
		name += DebugSuffix(particle, names);
	return name;
}

std::string CursorLine(const CursorSample &sample, bool debug, const Names &names)
{
	const Particle &particle = sample.particle;
	const std::string pressure = ", Pressure: " + Fixed(sample.pressure);
	// A particle hides the wall beneath it, and a wall hides the "Empty" text. Only an empty point
	// that is not inside goes without a pressure.
	if (particle.type) {
		std::string line = ParticleName(particle, debug, names) + ", Temp: " + Fixed(Celsius(particle.temp)) + " C";
		if (debug) {
			line += ", Life: " + std::to_string(particle.life);
			if (!HidesTmp(particle.type))
				line += ", Tmp: " + std::to_string(particle.tmp);
			if (ShowsTmp2(particle.type))
				line += ", Tmp2: " + std::to_string(particle.tmp2);
		}
		return line + pressure;
	}
	if (sample.wall)
		return names.wall(sample.wall) + pressure;
	if (sample.inside)
		return "Empty" + pressure;
	return "Empty";
}

std::string DebugLine(const CursorSample &sample, bool ambientHeat)
{
	std::string line;
	// The slot means something only when a particle is there, so the line otherwise starts at the
	// position.
	if (sample.particle.type)
		line += "#" + std::to_string(sample.slot) + ", ";
	line += "X:" + std::to_string(sample.x) + " Y:" + std::to_string(sample.y);
	if (sample.gravityMagnitude != 0)
		line += ", GX: " + Fixed(sample.gravityX) + " GY: " + Fixed(sample.gravityY);
	if (ambientHeat)
		line += ", AHeat: " + Fixed(Celsius(sample.ambientHeat)) + " C";
	return line;
}

std::string StatusLine(const Status &status)
{
	std::string line = "FPS: " + Fixed(status.fps);
	if (status.debug)
		line += " Parts: " + std::to_string(status.particleCount);
	// The two flags are separate bits, so both tags can appear at once.
	if (status.replaceModeFlags & 0x1)
		line += " [REPLACE MODE]";
	if (status.replaceModeFlags & 0x2)
		line += " [SPECIFIC DELETE]";
	if (status.gridSize)
		line += " [GRID: " + std::to_string(status.gridSize) + "]";
	if (status.findingElement)
		line += " [FIND]";
	return line;
}
} // namespace GameViewHud
