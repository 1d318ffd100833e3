#pragma once

#include "graphics/Font.h"

#include <algorithm>

// The part of an area that a glyph may write: columns left..right-1, rows top..bottom-1.
struct GlyphClip
{
	int left, top, right, bottom;
};

// Visits every cell of a glyph's box drawn with its top-left corner at (x, y) that falls
// inside the clip, empty cells included, as visit(areaX, areaY, column, row). The box is
// clipped once, before the loop.
template<class Visit> void ForEachGlyphCell(const Glyph &glyph, int x, int y, const GlyphClip &clip, Visit visit)
{
	const int firstColumn = std::max(0, clip.left - x);
	const int lastColumn = std::min(glyph.Width(), clip.right - x);
	const int firstRow = std::max(0, clip.top - y);
	const int lastRow = std::min(fontGlyphRows, clip.bottom - y);
	for (int row = firstRow; row < lastRow; row++)
		for (int column = firstColumn; column < lastColumn; column++)
			visit(x + column, y + row, column, row);
}
