#pragma once

// Small number shaping shared by the simulation, the renderer and the screens.

// -1 below 0, 1 above 0, otherwise 0 (NaN included).
constexpr int SignOf(float x)
{
	return x < 0 ? -1 : x > 0 ? 1 : 0;
}

// The minimum below it, else the smaller of x and the maximum.
constexpr float ClampFloat(float x, float minimum, float maximum)
{
	return x < minimum ? minimum : (x < maximum ? x : maximum);
}

// Maps low..high onto 0..255, truncating; 0 below low, 255 above high. An empty range
// (low = high) gives 0 at its one point.
constexpr int ScaleToByte(float x, float low, float high)
{
	if (x < low)
		return 0;
	if (x > high)
		return 255;
	if (!(high > low))
		return 0;
	return int((x - low) * 255.0f / (high - low));
}

// buffer[i] &= mask[i mod period] for every i below length; nothing for a period of 0 or less.
inline void MaskBytes(unsigned char *buffer, const unsigned char *mask, int length, int period)
{
	if (period <= 0)
		return;
	for (int i = 0; i < length; i++)
		buffer[i] &= mask[i % period];
}
