#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

// The brush shapes the way their rules describe them, cell by cell, so that a brush far
// too large to hold whole can be checked wherever it is made.
namespace plain
{
// The ellipse's row limit of every column from the left edge to the centre, grown one row
// at a time and carried from column to column.
inline std::vector<std::int64_t> EllipseLimits(int rx, int ry)
{
	std::vector<std::int64_t> limits;
	const double rx2 = double(rx) * rx, ry2 = double(ry) * ry;
	std::int64_t t = ry + 1;
	for (std::int64_t i = 0; i <= rx; i++) {
		while (double(i - rx) * double(i - rx) * ry2 + double(t - ry) * double(t - ry) * rx2 <= rx2 * ry2)
			t++;
		limits.push_back(t);
	}
	return limits;
}

inline bool EllipseCell(const std::vector<std::int64_t> &limits, int rx, int ry, int column, int row)
{
	if (rx == 0 || (column == rx && (row == 0 || row == 2 * ry)))
		return true;
	const std::int64_t t = limits[std::size_t(column <= rx ? column : 2 * rx - column)];
	return 2 * ry - t < row && row < t;
}

inline bool TriangleCell(int rx, int ry, int column, int row)
{
	const int x = column - rx, y = row - ry;
	return rx == 0 || ry == 0 ||
	       std::abs((rx + 2 * x) * ry + rx * y) + std::abs(2 * rx * (y - ry)) + std::abs((rx - 2 * x) * ry + rx * y) <=
	           4 * rx * ry;
}
} // namespace plain
