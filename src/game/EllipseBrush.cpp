#include "game/EllipseBrush.h"

#include <algorithm>

// Column by column from the left edge to the centre, a row limit grows while the next row
// still lies inside the ellipse; each column is mirrored about the centre.
void EllipseBrush::GenerateBitmap()
{
	const int rx = radius.X, ry = radius.Y;
	bitmap = std::make_unique<unsigned char[]>(std::size_t(size.X) * size.Y);
	auto at = [&](int x, int y) -> unsigned char & { return bitmap[std::size_t(y) * size.X + x]; };
	if (rx == 0) {
		std::fill_n(bitmap.get(), std::size_t(size.X) * size.Y, 255);
		return;
	}
	const double rx2 = double(rx) * rx, ry2 = double(ry) * ry;
	int limit = ry + 1;
	for (int i = 0; i <= rx; i++) {
		while (double(i - rx) * (i - rx) * ry2 + double(limit - ry) * (limit - ry) * rx2 <= rx2 * ry2)
			limit++;
		for (int j = 0; j <= 2 * ry; j++) {
			const unsigned char value = 2 * ry - limit < j && j < limit ? 255 : 0;
			at(i, j) = value;
			at(2 * rx - i, j) = value;
		}
	}
	at(size.X / 2, 0) = 255;
	at(size.X / 2, 2 * ry) = 255;
}
