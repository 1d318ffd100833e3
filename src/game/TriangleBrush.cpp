#include "game/TriangleBrush.h"

#include <cstdint>
#include <cstdlib>

// A pixel is inside when its distances to the three sides, weighed by the radii, add up
// to no more than the triangle's own measure. The sums are worked in 64 bits, unsigned
// where three of them add up, so that no radius overflows them.
void TriangleBrush::FillArea(const MaskArea &area, unsigned char *out) const
{
	const std::int64_t rx = radius.X, ry = radius.Y;
	if (rx == 0 || ry == 0) {
		Brush::FillArea(area, out);
		return;
	}
	const std::uint64_t measure = std::uint64_t(4 * rx * ry);
	for (int row = area.top; row < area.top + area.height; row++) {
		const std::int64_t y = row - ry;
		for (int column = area.left; column < area.left + area.width; column++) {
			const std::int64_t x = column - rx;
			const std::uint64_t sides = std::uint64_t(std::llabs((rx + 2 * x) * ry + rx * y)) +
			                            std::uint64_t(std::llabs(2 * rx * (y - ry))) +
			                            std::uint64_t(std::llabs((rx - 2 * x) * ry + rx * y));
			out[std::size_t(row - area.top) * area.width + (column - area.left)] = sides <= measure ? 255 : 0;
		}
	}
}
