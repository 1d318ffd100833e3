/*
 * Turns a temperature into a colour by reading a table that is filled at compile time from a few
 * stops, so a call costs only a clamp, a multiplication and a lookup.
 */
#include "render/Renderer.h"

#include "common/Numbers.h"

#include <algorithm>
#include <array>

namespace
{
constexpr int tableSize = 1024;

// The colours the table passes through exactly, every 64 entries and at the last one;
// the entries between are interpolated linearly.
struct Stop
{
	int entry;
	HeatColour colour;
};
constexpr Stop stops[] = {
    {0, {43, 0, 255}},    {64, {0, 222, 251}},   {128, {0, 255, 140}}, {192, {0, 255, 25}},  {256, {70, 255, 1}},
    {320, {142, 255, 0}}, {384, {204, 251, 0}},  {448, {245, 227, 0}}, {512, {255, 182, 0}}, {576, {255, 123, 0}},
    {640, {255, 65, 0}},  {704, {255, 11, 0}},   {768, {255, 0, 23}},  {832, {255, 0, 76}},  {896, {255, 0, 126}},
    {960, {255, 0, 177}}, {1023, {255, 0, 212}},
};

// Multiplying before dividing keeps the fraction, and signed ints let a channel fall: 251 to 140
// at step 36 of 64 gives 251 - 62 = 189.
constexpr std::uint8_t Between(int from, int to, int step, int steps)
{
	return std::uint8_t(from + (to - from) * step / steps);
}

constexpr std::array<HeatColour, tableSize> BuildTable()
{
	std::array<HeatColour, tableSize> table{};
	for (std::size_t s = 0; s + 1 < std::size(stops); s++) {
		const Stop &low = stops[s];
		const Stop &high = stops[s + 1];
		const int steps = high.entry - low.entry;
		// The inclusive end is what fills entry 1023; each inner stop is written twice, with the
		// same colour.
		for (int step = 0; step <= steps; step++)
			table[low.entry + step] = {Between(low.colour.red, high.colour.red, step, steps),
			                           Between(low.colour.green, high.colour.green, step, steps),
			                           Between(low.colour.blue, high.colour.blue, step, steps)};
	}
	return table;
}

constexpr std::array<HeatColour, tableSize> table = BuildTable();
} // namespace

HeatColour HeatColourOf(float temperature)
{
	// An entry spans nine degrees, so 900 reads entry 100, between the stops at 64 and 128.
	const int entry = int(ClampFloat(temperature, MIN_TEMP, MAX_TEMP) * 0.11111111f);
	return table[std::min(entry, tableSize - 1)];
}
