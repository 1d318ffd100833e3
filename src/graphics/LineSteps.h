#pragma once

#include <cstdlib>
#include <utility>

// Walks the pixels of a line from (x1, y1) to (x2, y2), both ends included, calling
// plot(x, y) for each. The major axis is the longer one (x on a tie) and runs upwards, so
// a line gives the same pixels drawn either way; the minor axis moves one step whenever
// the error, grown by the single-precision slope, reaches one half. Every line-like
// primitive steps this way so that their pixels match exactly.
template<class Plot> void ForEachLinePixel(int x1, int y1, int x2, int y2, Plot &&plot)
{
	const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
	if (steep) {
		std::swap(x1, y1);
		std::swap(x2, y2);
	}
	if (x1 > x2) {
		std::swap(x1, x2);
		std::swap(y1, y2);
	}
	const int major = x2 - x1;
	const int minor = std::abs(y2 - y1);
	const float slope = major ? float(minor) / float(major) : 0.0f;
	const int minorStep = y1 < y2 ? 1 : -1;
	float error = 0.0f;
	for (int x = x1, y = y1; x <= x2; x++) {
		if (steep)
			plot(y, x);
		else
			plot(x, y);
		error += slope;
		if (error >= 0.5f) {
			y += minorStep;
			error -= 1.0f;
		}
	}
}
