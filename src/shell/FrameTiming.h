#pragma once

#include <cstdint>

// The frame loop's clock work: how long to wait so that the frame rate stays at the
// limit, and the rate actually reached. Both use smoothed times, so one slow frame does
// not cause one long wait. Each loop keeps its own, so a nested loop starts afresh.
class FrameTiming
{
public:
	// Milliseconds to wait after a pass that worked for workTime; 0 without a cap (a limit
	// whose integer part is 2 or less).
	uint32_t CapDelay(uint32_t workTime, float fpsLimit);
	// The rate after a whole pass, wait included, took frameTime.
	float MeasuredFps(uint32_t frameTime);

private:
	double workAverage = 0.0;
	double frameAverage = 0.0;
};
