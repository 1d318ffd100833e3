#pragma once

#include "simulation/Helpers.h"

// A particle's own shade, added to the colour its graphics routine answers. The shade
// comes from a field that may hold any int, so the sum is taken in double (exact at
// these sizes) and saturated back into an int. It is never capped: the renderer blends
// in the decoration before it clamps each channel, and under a translucent decoration a
// capped shade would draw a different colour. A saturated channel blends and clamps to
// the same colour as the exact sum would.
inline void AddShade(int &channel, double shade)
{
	channel = SaturateToInt(channel + shade);
}

// The same shade on all three channels: lighter or darker, not another hue.
inline void AddGreyShade(int &colr, int &colg, int &colb, double shade)
{
	AddShade(colr, shade);
	AddShade(colg, shade);
	AddShade(colb, shade);
}
