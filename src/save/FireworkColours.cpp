#include "save/FireworkColours.h"

#include <cmath>

namespace
{
// One run changes one channel from its start through a middle value to its end, speeding
// up towards the middle and slowing down after it; the other two channels stay put.
struct Run
{
	int first, middle, last;
	int channel; // 0 red, 1 green, 2 blue
	int start, centre, end;
	RampColour fixed;
};

constexpr Run runs[] = {
    {0, 20, 40, 0, 255, 135, 1, {0, 0, 255}},     {41, 60, 80, 1, 1, 124, 254, {0, 0, 255}},
    {81, 100, 120, 2, 252, 128, 0, {0, 255, 0}},  {121, 140, 159, 0, 4, 130, 254, {0, 255, 0}},
    {160, 180, 199, 1, 253, 121, 0, {255, 0, 0}},
};

int EasedValue(const Run &run, int index)
{
	if (index <= run.middle) {
		const double t = double(index - run.first) / double(run.middle - run.first);
		return int(std::lround(run.start + (run.centre - run.start) * t * t));
	}
	const double t = double(index - run.middle) / double(run.last - run.middle);
	return int(std::lround(run.centre + (run.end - run.centre) * (1 - (1 - t) * (1 - t))));
}

std::array<RampColour, FIREWORK_RAMP_SIZE> BuildRamp()
{
	std::array<RampColour, FIREWORK_RAMP_SIZE> ramp{};
	for (const Run &run : runs) {
		for (int i = run.first; i <= run.last; i++) {
			RampColour colour = run.fixed;
			std::uint8_t *channels[] = {&colour.r, &colour.g, &colour.b};
			*channels[run.channel] = std::uint8_t(EasedValue(run, i));
			ramp[std::size_t(i)] = colour;
		}
	}
	return ramp;
}
} // namespace

const std::array<RampColour, FIREWORK_RAMP_SIZE> &FireworkColourRamp()
{
	static const std::array<RampColour, FIREWORK_RAMP_SIZE> ramp = BuildRamp();
	return ramp;
}
