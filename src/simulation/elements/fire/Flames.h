#pragma once

#include "common/Numbers.h"
#include "simulation/Helpers.h"
#include "simulation/PixelModes.h"

#include <cstdint>

// Flames of every kind are drawn from a table of 200 colours by how long they have left
// to burn: a value of 0 or less gives the first colour, 199 or more the last.
inline const std::uint8_t *FlameColourFor(const std::uint8_t *table, float value)
{
	return table + int(ClampFloat(3.0f * ClampFloat(value, 0.0f, 200.0f), 0.0f, 597.0f));
}

// Draws a flame as its glow alone, in the colour the table gives for value; the particle
// itself is not drawn.
inline void DrawAsFlame(const std::uint8_t *table, float value, int &pixelMode, int &colr, int &colg, int &colb,
                        int &firea, int &firer, int &fireg, int &fireb)
{
	const std::uint8_t *colour = FlameColourFor(table, value);
	firea = 255;
	firer = colr = colour[0];
	fireg = colg = colour[1];
	fireb = colb = colour[2];
	pixelMode = FIRE_ADD;
}

// Glowing things fade with their life. Beyond a thousand frames either way every colour
// channel is already at its limit, so a life from a save or a script is held there and
// the colour arithmetic cannot overflow.
inline int FadingLife(int life)
{
	return Clamp(life, -1000, 1000);
}
