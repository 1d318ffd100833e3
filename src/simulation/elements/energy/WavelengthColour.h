#pragma once

#include <bit>
#include <cstdint>

// The colour light of a wavelength set shows: red counts the twelve reddest bands,
// green the twelve middle ones and blue the twelve bluest (green shares three with
// each), and the three are scaled together so that white light is a light grey.
struct WavelengthColour
{
	int red, green, blue;
};

constexpr WavelengthColour ColourOfWavelengths(int wavelengths)
{
	const std::uint32_t w = std::uint32_t(wavelengths);
	const int red = std::popcount((w >> 18) & 0xFFFu);
	const int green = std::popcount((w >> 9) & 0xFFFu);
	const int blue = std::popcount(w & 0xFFFu);
	const int scale = 624 / (red + green + blue + 1);
	return WavelengthColour{red * scale, green * scale, blue * scale};
}
