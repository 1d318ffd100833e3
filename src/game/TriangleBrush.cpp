#include "game/TriangleBrush.h"

#include <algorithm>
#include <cstdlib>

// A pixel is inside when its distances to the three sides, weighed by the radii, add up
// to no more than the triangle's own measure.
void TriangleBrush::GenerateBitmap()
{
	const int rx = radius.X, ry = radius.Y;
	bitmap = std::make_unique<unsigned char[]>(std::size_t(size.X) * size.Y);
	if (rx == 0 || ry == 0) {
		std::fill_n(bitmap.get(), std::size_t(size.X) * size.Y, 255);
		return;
	}
	for (int x = -rx; x <= rx; x++)
		for (int y = -ry; y <= ry; y++) {
			const int sides = std::abs((rx + 2 * x) * ry + rx * y) + std::abs(2 * rx * (y - ry)) +
			                  std::abs((rx - 2 * x) * ry + rx * y);
			bitmap[std::size_t(y + ry) * size.X + std::size_t(x + rx)] = sides <= 4 * rx * ry ? 255 : 0;
		}
}
