#pragma once

#include "graphics/Font.h"

#include <algorithm>

// Visits every cell of a glyph's box drawn with its top-left corner at (x, y) that falls
// inside a width × height area, empty cells included, as visit(areaX, areaY, column, row).
// The box is clipped once, before the loop.
template<class Visit> void ForEachGlyphCell(const Glyph &glyph, int x, int y, int width, int height, Visit visit)
{
	const int firstColumn = std::max(0, -x);
	const int lastColumn = std::min(glyph.Width(), width - x);
	const int firstRow = std::max(0, -y);
	const int lastRow = std::min(fontGlyphRows, height - y);
	for (int row = firstRow; row < lastRow; row++)
		for (int column = firstColumn; column < lastColumn; column++)
			visit(x + column, y + row, column, row);
}
