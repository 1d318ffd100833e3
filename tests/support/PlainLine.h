#pragma once

#include "common/LineWalk.h"

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace plain
{
using Points = std::vector<std::pair<int, int>>;

// The line walked the plain way, one step at a time from its first end however far off it
// lies, keeping the points that lie within the area or its margin.
inline Points LinePoints(int x1, int y1, int x2, int y2, bool thin, LineArea area)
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
	const float slope = bx > ax ? float(std::llabs(by - ay)) / float(bx - ax) : 0.0f;
	const int sy = ay < by ? 1 : -1;
	const std::int64_t margin = area.margin;
	Points points;
	auto plot = [&](std::int64_t major, std::int64_t minor) {
		const std::int64_t x = steep ? minor : major, y = steep ? major : minor;
		if (x >= -margin && x < area.width + margin && y >= -margin && y < area.height + margin)
			points.emplace_back(int(x), int(y));
	};
	float error = 0.0f;
	std::int64_t y = ay;
	for (std::int64_t x = ax; x <= bx; x++) {
		plot(x, y);
		error += slope;
		if (error >= 0.5f) {
			y += sy;
			if (thin && (sy > 0 ? y <= by : y >= by))
				plot(x, y);
			error -= 1.0f;
		}
	}
	return points;
}
} // namespace plain
