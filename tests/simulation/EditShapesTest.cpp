#include "simulation/EditShapes.h"
#include "support/PlainLine.h"

#include <climits>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <utility>
#include <vector>

namespace
{
using plain::Points;

Points WorldLine(int x1, int y1, int x2, int y2, bool thin, int reach)
{
	Points points;
	StepWorldLine(x1, y1, x2, y2, thin, reach, [&](int x, int y) { points.emplace_back(x, y); });
	return points;
}

// A line through (cx, cy) in the world, its ends the given distances before and after it
// along x, rising `rise` for every `run`; sometimes turned steep, or walked backwards.
struct Line
{
	int x1, y1, x2, y2;
};

Line Through(int cx, int cy, std::int64_t before, std::int64_t after, std::int64_t rise, std::int64_t run, bool steep,
             bool backwards)
{
	std::int64_t x1 = cx - before, x2 = cx + after;
	std::int64_t y1 = cy - before * rise / run, y2 = cy + after * rise / run;
	if (steep) {
		std::swap(x1, y1);
		std::swap(x2, y2);
	}
	if (backwards) {
		std::swap(x1, x2);
		std::swap(y1, y2);
	}
	return {int(x1), int(y1), int(x2), int(y2)};
}

// The float error of a long line drifts far from the true line before the line reaches
// the world, so where the walk starts within reach is what the float walk says, not where
// the line truly is.
TEST(EditLine, ALineFromFarOffMeetsTheWorldWhereTheStepByStepWalkDoes)
{
	std::mt19937 random(7);
	auto upTo = [&](std::int64_t n) { return std::uniform_int_distribution<std::int64_t>(0, n)(random); };
	for (int n = 0; n < 40; n++) {
		const std::int64_t run = 1 + upTo(1000000), rise = upTo(run);
		const Line l = Through(int(upTo(XRES - 1)), int(upTo(YRES - 1)), 1 + upTo(3000000), upTo(3000000), rise, run,
		                       n % 3 == 0, n % 2 == 0);
		const bool thin = n % 4 < 2;
		const int reach = int(upTo(20));
		EXPECT_TRUE(WorldLine(l.x1, l.y1, l.x2, l.y2, thin, reach) ==
		            plain::LinePoints(l.x1, l.y1, l.x2, l.y2, thin, {XRES, YRES, reach}))
		    << "(" << l.x1 << "," << l.y1 << ")-(" << l.x2 << "," << l.y2 << ") thin " << thin << " reach " << reach;
	}
}

// Slopes whose error comes round to an earlier value after a few steps, or stops moving,
// let a walk from millions of steps off pass whole rounds at once; it must still arrive
// where every step would have taken it.
TEST(EditLine, ALineWhoseErrorRepeatsStillMeetsTheWorldWhereTheStepByStepWalkDoes)
{
	struct Case
	{
		std::int64_t rise, run, runsBefore;
	};
	const Case cases[] = {
	    {3, 1024, 2000}, {1, 3, 700001},  {2, 3, 3333333}, {1, 7, 150001},    {3, 4, 1000003},
	    {0, 5, 400000},  {1, 1, 1234567}, {1, 2, 999999},  {1, 100000000, 0},
	};
	for (const Case &c : cases)
		for (const bool steep : {false, true}) {
			// Whole runs before and after the centre, so that the line's slope is the case's.
			const std::int64_t before = c.runsBefore ? c.runsBefore * c.run : 30000000;
			const std::int64_t after = (2000 / c.run + 1) * c.run;
			const Line l = Through(700, 400, before, after, c.rise, c.run, steep, !steep);
			EXPECT_TRUE(WorldLine(l.x1, l.y1, l.x2, l.y2, true, 3) ==
			            plain::LinePoints(l.x1, l.y1, l.x2, l.y2, true, {XRES, YRES, 3}))
			    << c.rise << "/" << c.run << " from " << before << " off" << (steep ? ", steep" : "");
		}
}
} // namespace
