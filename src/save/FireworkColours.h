#pragma once

#include <array>
#include <cstdint>

// The colours fireworks of old saves burst in: a hue ramp from magenta through blue,
// cyan, green and yellow to red, each of its five runs easing in and out.
struct RampColour
{
	std::uint8_t r, g, b;
};

constexpr int FIREWORK_RAMP_SIZE = 200;

const std::array<RampColour, FIREWORK_RAMP_SIZE> &FireworkColourRamp();
