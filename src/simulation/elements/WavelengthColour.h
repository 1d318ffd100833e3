#pragma once

#include <bit>
#include <cstdint>

// The colour light of a wavelength set shows: the bands counted in three overlapping
// groups (red bits 18..29, green 9..20, blue 0..11), scaled so that the channels together
// come to about 624. White light is (192, 192, 192). The products are not capped.
struct WavelengthRgb
{
	int red, green, blue;
};

constexpr WavelengthRgb ColourOfWavelengths(int w)
{
	const auto bands = std::uint32_t(w);
	const int r = std::popcount((bands >> 18) & 0xFFFu);
	const int g = std::popcount((bands >> 9) & 0xFFFu);
	const int b = std::popcount(bands & 0xFFFu);
	const int k = 624 / (r + g + b + 1);
	return {r * k, g * k, b * k};
}
