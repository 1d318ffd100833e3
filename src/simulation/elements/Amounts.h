#pragma once

#include "simulation/Helpers.h"

#include <cstdint>

// Arithmetic on the amounts that elements keep in their integer fields. Saves, scripts
// and the property tool may have stored any value there, so sums saturate rather than
// overflow.

// a + b, held to the int range.
constexpr int AddSaturating(int a, std::int64_t b)
{
	const std::int64_t sum = std::int64_t(a) + b;
	if (sum > INT_MAX)
		return INT_MAX;
	if (sum < INT_MIN)
		return INT_MIN;
	return int(sum);
}

// Neighbouring stores of one liquid even out: the richer gives half the difference to
// the poorer, or the last unit when they differ by one. Call it when giver > taker.
constexpr void GiveHalfTheDifference(int &giver, int &taker)
{
	const std::int64_t difference = std::int64_t(giver) - taker;
	const std::int64_t share = difference == 1 ? 1 : difference / 2;
	giver = int(giver - share);
	taker = int(taker + share);
}

// How much a liquid whose volume follows its temperature (heavy water, mercury) holds
// in one particle: about 10000 / (T + 1), the remainder rounded up by chance with the
// draw r. Temperatures outside 0..9999 K count as the nearest limit, so a raw value
// never divides by zero.
inline int StoredCapacity(float temperature, int r)
{
	const float temp = ClampTemperature(temperature == temperature ? temperature : 0.0f);
	int capacity = int(10000.0f / (temp + 1.0f) - 1.0f);
	const int whole = int(temp);
	if (10000 % (whole + 1) > r % (whole + 1))
		capacity++;
	return capacity;
}
