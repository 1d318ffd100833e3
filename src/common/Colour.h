#pragma once

#include <cstdint>

namespace ui
{
// A colour as four bytes, 0..255 each; alpha 255 is opaque.
struct Colour
{
	uint8_t Red = 0;
	uint8_t Green = 0;
	uint8_t Blue = 0;
	uint8_t Alpha = 255;

	constexpr Colour() = default;
	constexpr Colour(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha = 255)
	    : Red(red), Green(green), Blue(blue), Alpha(alpha)
	{}
	constexpr bool operator==(const Colour &) const = default;
};
} // namespace ui
