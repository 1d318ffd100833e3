#include "simulation/Brush.h"

#include <algorithm>

void Brush::SetRadius(ui::Point newRadius)
{
	radius = {std::max(newRadius.X, 0), std::max(newRadius.Y, 0)};
	size = radius * 2 + ui::Point(1, 1);
	bitmap.reset();
}

void Brush::GenerateBitmap()
{
	bitmap = std::make_unique<unsigned char[]>(std::size_t(size.X) * size.Y);
	std::fill_n(bitmap.get(), std::size_t(size.X) * size.Y, 255);
}
