#pragma once

#include <bit>
#include <cstdint>

// The colour of a set of light bands: red counts the twelve reddest bands, green the
// twelve middle ones and blue the twelve bluest (each overlapping its neighbour by
// three), and all three are scaled so that white light is (192, 192, 192).
struct WavelengthColour
{
	int red, green, blue;
};

constexpr WavelengthColour ColourOfWavelengths(int w)
{
	const std::uint32_t bands = std::uint32_t(w);
	const int red = std::popcount((bands >> 18) & 0xFFFu);
	const int green = std::popcount((bands >> 9) & 0xFFFu);
	const int blue = std::popcount(bands & 0xFFFu);
	const int scale = 624 / (red + green + blue + 1);
	return {red * scale, green * scale, blue * scale};
}
