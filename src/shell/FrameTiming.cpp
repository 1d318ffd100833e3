#include "shell/FrameTiming.h"

#include <cmath>

namespace
{
// How much of each new measurement enters the averages.
constexpr double workWeight = 0.2;
constexpr double frameWeight = 0.05;
// Limits at or below this mean "as fast as it goes".
constexpr int lowestCappedLimit = 2;
} // namespace

uint32_t FrameTiming::CapDelay(uint32_t workTime, float fpsLimit)
{
	workAverage = workAverage * (1.0 - workWeight) + double(workTime) * workWeight;
	const int limit = int(fpsLimit);
	if (limit <= lowestCappedLimit)
		return 0;
	const double wait = 1000.0 / limit - workAverage;
	return wait > 0 ? uint32_t(std::lround(wait)) : 0;
}

float FrameTiming::MeasuredFps(uint32_t frameTime)
{
	frameAverage = frameAverage * (1.0 - frameWeight) + double(frameTime) * frameWeight;
	return float(1000.0 / frameAverage);
}
