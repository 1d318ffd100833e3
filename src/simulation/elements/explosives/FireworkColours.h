#pragma once

#include <array>
#include <cstdint>

// The colours fireworks burst in, 0xRRGGBB: a rainbow from magenta through blue, cyan,
// green and yellow to red in five runs of about 40 entries. In each run one channel
// moves, slowly at the run's ends and fast in its middle. Old saves' firework sparks are
// coloured from this table too.
namespace firework_colours
{
constexpr int Size = 200;

struct Run
{
	int first, middle, last; // entries
	int shift;               // of the moving channel: 16 red, 8 green, 0 blue
	int start, centre, end;  // its values at first, middle and last
	std::uint32_t fixed;     // the other two channels
};

constexpr Run Runs[] = {
    {0, 20, 40, 16, 255, 135, 1, 0x0000FF},    {41, 60, 80, 8, 1, 124, 254, 0x0000FF},
    {81, 100, 120, 0, 252, 128, 0, 0x00FF00},  {121, 140, 159, 16, 4, 130, 254, 0x00FF00},
    {160, 180, 199, 8, 253, 121, 0, 0xFF0000},
};

// from + (to - from) * part / whole, rounded to the nearest integer.
constexpr int Blend(int from, int to, int part, int whole)
{
	const int num = (to - from) * part, den = whole;
	return from + (2 * num + (num >= 0 ? den : -den)) / (2 * den);
}

// Easing in up to the middle of the run (the square of the way there) and out after it.
constexpr int EasedValue(const Run &run, int entry)
{
	if (entry <= run.middle) {
		const int k = entry - run.first, n = run.middle - run.first;
		return Blend(run.start, run.centre, k * k, n * n);
	}
	const int k = entry - run.middle, n = run.last - run.middle;
	return Blend(run.centre, run.end, n * n - (n - k) * (n - k), n * n);
}

constexpr std::array<std::uint32_t, Size> Make()
{
	std::array<std::uint32_t, Size> table{};
	for (const Run &run : Runs)
		for (int entry = run.first; entry <= run.last; entry++)
			table[entry] = run.fixed | std::uint32_t(EasedValue(run, entry)) << run.shift;
	return table;
}
} // namespace firework_colours

constexpr std::array<std::uint32_t, firework_colours::Size> FireworkColours = firework_colours::Make();
