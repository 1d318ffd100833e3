/*
 * Converts colours between HSV and RGB in floating point, truncating the results, so a round trip
 * need not give back the same numbers.
 */
#include "common/HsvColour.h"

#include <algorithm>
#include <cmath>

namespace
{
int ToByte(double value)
{
	return int(value * 255);
}
} // namespace

void HsvToRgb(int hue, int saturation, int value, int *red, int *green, int *blue)
{
	const float h = hue * (1.0f / 60.0f);
	const float v = value * (1.0f / 255.0f);
	const float chroma = (saturation * v) * (1.0f / 255.0f);
	// Hue 90 at full saturation and value gives h 1.5, chroma 1 and x about 0.5; sector 1 then
	// yields 127, 255, 0.
	const float x = float(chroma * (1.0 - std::fabs(std::fmod(double(h), 2.0) - 1.0)));
	const float sectors[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
	                             {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
	const int sector = int(h);
	if (sector >= 0 && sector < 6) {
		*red = ToByte(sectors[sector][0]);
		*green = ToByte(sectors[sector][1]);
		*blue = ToByte(sectors[sector][2]);
	}
	// The grey share, equal in all three channels: at saturation 0 chroma is 0 and m alone makes
	// the colour.
	const int m = int((v - chroma) * 255);
	*red += m;
	*green += m;
	*blue += m;
}

void RgbToHsv(int red, int green, int blue, int *hue, int *saturation, int *value)
{
	const float r = red * (1.0f / 255.0f);
	const float g = green * (1.0f / 255.0f);
	const float b = blue * (1.0f / 255.0f);
	const float maximum = std::max({r, g, b});
	const float minimum = std::min({r, g, b});
	// Leaving here also keeps the divisions below from a zero divisor.
	if (minimum == maximum) {
		*hue = 0;
		*saturation = 0;
		*value = int(minimum * 255);
		return;
	}
	// Measured from the sector opposite the smallest channel.
	float difference;
	float base;
	if (r == minimum) {
		// Pure green lands here: 1 / (0 - 1) + 3 = 2, times 60 is hue 120.
		difference = g - b;
		base = 3;
	} else if (b == minimum) {
		difference = r - g;
		base = 1;
	} else {
		difference = b - r;
		base = 5;
	}
	*hue = int((difference / (minimum - maximum) + base) * 60);
	*saturation = int((maximum - minimum) / maximum * 255);
	*value = int(maximum * 255);
}
