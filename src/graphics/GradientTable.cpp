#include "graphics/Canvas.h"

#include <algorithm>
#include <utility>

namespace
{
// The callers' arrays are reordered in place, colours travelling with their positions.
void SortStops(Pixel *colours, float *positions, int count)
{
	for (int pass = 0; pass < count - 1; pass++)
		for (int i = 0; i < count - 1 - pass; i++)
			if (positions[i] > positions[i + 1]) {
				std::swap(positions[i], positions[i + 1]);
				std::swap(colours[i], colours[i + 1]);
			}
}

int Mix(int upper, int lower, float f)
{
	return int(upper * f + lower * (1.0f - f));
}
} // namespace

std::vector<unsigned char> Canvas::BuildGradientTable(Pixel *colours, float *positions, int count, int n)
{
	std::vector<unsigned char> table(size_t(std::max(n, 0)) * 3, 0);
	if (count < 1 || n <= 0)
		return table;
	SortStops(colours, positions, count);
	int lower = 0;
	int upper = std::min(1, count - 1);
	for (int i = 0; i < n; i++) {
		const float t = float(i) * (1.0f / float(n));
		if (t > positions[upper] && upper + 1 < count) {
			lower++;
			upper++;
		}
		// Two stops at one position would divide by zero; the upper one wins there. Before
		// the first stop its colour is held.
		const float span = positions[upper] - positions[lower];
		const float f = span > 0.0f ? std::clamp((t - positions[lower]) / span, 0.0f, 1.0f) : 1.0f;
		const Pixel high = colours[upper];
		const Pixel low = colours[lower];
		table[3 * i] = Mix(PixelRed(high), PixelRed(low), f);
		table[3 * i + 1] = Mix(PixelGreen(high), PixelGreen(low), f);
		table[3 * i + 2] = Mix(PixelBlue(high), PixelBlue(low), f);
	}
	return table;
}
