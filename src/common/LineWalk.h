#pragma once

#include <cstdint>
#include <cstdlib>
#include <utility>

// The line the editing tools paint along and scripts draw with, the same line the drawing
// surface draws: the major axis is the longer one (x on a tie) and runs upwards, and the
// minor axis moves one step whenever the error, grown by the single-precision slope,
// reaches one half. Its ends may lie anywhere an int reaches, so the walk is worked in 64
// bits and skips what lies before the area it is to meet.

// One step of the line's error, in single precision as the game has always walked it:
// true when the minor axis moves.
inline bool StepLineError(float &error, float slope)
{
	error += slope;
	if (error < 0.5f)
		return false;
	error -= 1.0f;
	return true;
}

// Walks the error `steps` steps on and returns how many of them moved the minor axis, with
// the very floats of stepping one at a time: rounding makes the long-run drift of the
// error depend on every step, so no formula gives it. But the error has finitely many
// values, so its walk falls into a cycle, tens of millions of steps long at the most (for
// the flattest lines); a mark left at each power of two of the steps walked is met again
// within a few rounds of it (Brent's search), and the whole rounds still to come are then
// passed at once.
inline std::int64_t AdvanceLineError(float &error, float slope, std::int64_t steps)
{
	std::int64_t rises = 0;
	float mark = error;
	std::int64_t markedAt = 0, risesAtMark = 0, nextMark = 1;
	for (std::int64_t walked = 1; walked <= steps; walked++) {
		rises += StepLineError(error, slope);
		if (error == mark) {
			const std::int64_t round = walked - markedAt, left = steps - walked;
			rises += left / round * (rises - risesAtMark);
			for (std::int64_t i = left % round; i > 0; i--)
				rises += StepLineError(error, slope);
			return rises;
		}
		if (walked == nextMark) {
			mark = error;
			markedAt = walked;
			risesAtMark = rises;
			nextMark *= 2;
		}
	}
	return rises;
}

// The area a line is walked over: width x height pixels from (0, 0), with points up to
// `margin` outside it plotted too.
struct LineArea
{
	int width, height;
	int margin;
};

// Calls plot(x, y) for each point of the line from (x1, y1) to (x2, y2) that lies within
// the area or its margin, in the order of the walk. After every step of the minor axis a
// thin line plots once more, unless it has passed the end.
template<class Plot> void WalkLineWithin(int x1, int y1, int x2, int y2, bool thin, LineArea area, Plot &&plot)
{
	std::int64_t ax = x1, ay = y1, bx = x2, by = y2;
	const bool steep = std::llabs(by - ay) > std::llabs(bx - ax);
	if (steep) {
		std::swap(ax, ay);
		std::swap(bx, by);
	}
	if (ax > bx) {
		std::swap(ax, bx);
		std::swap(ay, by);
	}
	const std::int64_t dx = bx - ax, dy = std::llabs(by - ay);
	const float slope = dx ? float(dy) / float(dx) : 0.0f;
	const int sy = ay < by ? 1 : -1;
	const std::int64_t margin = area.margin;
	const std::int64_t low = -margin, high = std::int64_t(steep ? area.height : area.width) + margin;
	if (bx < low)
		return;

	const auto emit = [&](std::int64_t major, std::int64_t minor) {
		const std::int64_t px = steep ? minor : major, py = steep ? major : minor;
		if (px >= -margin && px < area.width + margin && py >= -margin && py < area.height + margin)
			plot(int(px), int(py));
	};

	std::int64_t x = ax, y = ay;
	float error = 0.0f;
	// The steps that lie wholly before the area plot nothing.
	if (x < low) {
		y += sy * AdvanceLineError(error, slope, low - x);
		x = low;
	}
	for (; x <= bx && x < high; x++) {
		emit(x, y);
		if (StepLineError(error, slope)) {
			y += sy;
			if (thin && (sy > 0 ? y <= by : y >= by))
				emit(x, y);
		}
	}
}
