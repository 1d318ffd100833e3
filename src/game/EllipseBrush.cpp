#include "game/EllipseBrush.h"

#include <cstdint>

namespace
{
// Column by column from the left edge to the centre, a row limit grows while the next row
// still lies inside the ellipse, and each column is mirrored about the centre. The test
// only ever passes more rows as the column nears the centre, so a column's limit is the
// first row outside it, found here for each column on its own: galloping, then halving,
// from the row below the centre.
class RowLimits
{
public:
	explicit RowLimits(ui::Point radius) : rx(radius.X), ry(radius.Y), rx2(double(rx) * rx), ry2(double(ry) * ry) {}

	// The limit t of column i (0 at the left edge, rx at the centre): rows strictly
	// between 2 ry - t and t are set.
	std::int64_t Of(std::int64_t i) const
	{
		std::int64_t inside = ry, step = 1;
		while (Inside(i, inside + step)) {
			inside += step;
			step *= 2;
		}
		while (step > 1) {
			step /= 2;
			if (Inside(i, inside + step))
				inside += step;
		}
		return inside + 1;
	}

private:
	bool Inside(std::int64_t i, std::int64_t t) const
	{
		return double(i - rx) * double(i - rx) * ry2 + double(t - ry) * double(t - ry) * rx2 <= rx2 * ry2;
	}

	std::int64_t rx, ry;
	double rx2, ry2;
};
} // namespace

void EllipseBrush::FillArea(const MaskArea &area, unsigned char *out) const
{
	const std::int64_t rx = radius.X, ry = radius.Y;
	if (rx == 0) {
		Brush::FillArea(area, out);
		return;
	}
	const RowLimits limits(radius);
	for (int column = area.left; column < area.left + area.width; column++) {
		const std::int64_t i = column <= rx ? column : 2 * rx - column;
		const std::int64_t t = limits.Of(i);
		// The top and bottom pixels of the centre column are always set.
		const bool centre = column == rx;
		for (int row = area.top; row < area.top + area.height; row++) {
			const bool set = (2 * ry - t < row && row < t) || (centre && (row == 0 || row == 2 * ry));
			out[std::size_t(row - area.top) * area.width + (column - area.left)] = set ? 255 : 0;
		}
	}
}
