#pragma once

#include "simulation/elements/Element.h"

#include <array>

// The world redraws every 9 x 9 block that holds LOLZ into the same picture.
class Element_LOLZ : public Element
{
public:
	Element_LOLZ();

	// The picture, stored row by row: each line of the table is one row of the block, left
	// to right.
	// clang-format off
	static constexpr std::array<int, 81> Picture = {
		0, 0, 0, 0, 0, 0, 0, 0, 0,
		1, 0, 0, 0, 0, 0, 1, 0, 0,
		1, 0, 0, 0, 0, 0, 1, 0, 0,
		1, 0, 0, 1, 1, 0, 0, 1, 0,
		1, 0, 1, 0, 0, 1, 0, 1, 0,
		1, 0, 1, 0, 0, 1, 0, 1, 0,
		0, 1, 0, 1, 1, 0, 0, 1, 0,
		0, 1, 0, 0, 0, 0, 0, 1, 0,
		0, 1, 0, 0, 0, 0, 0, 1, 0,
	};
	// clang-format on
	// Whether the cell (dx, dy) of a block, 0..8 across and down from its corner, is part
	// of the picture.
	static constexpr bool InPicture(int dx, int dy) { return Picture[9 * dy + dx] != 0; }
};
