#pragma once

#include "simulation/elements/Element.h"

#include <array>

// The world redraws every 9 x 9 block that holds LOVE into a heart.
class Element_LOVE : public Element
{
public:
	Element_LOVE();

	// The heart, stored column by column: each line of the table is one column of the block,
	// top to bottom.
	// clang-format off
	static constexpr std::array<int, 81> Picture = {
		0, 0, 1, 1, 0, 0, 0, 0, 0,
		0, 1, 0, 0, 1, 1, 0, 0, 0,
		1, 0, 0, 0, 0, 0, 1, 0, 0,
		1, 0, 0, 0, 0, 0, 0, 1, 0,
		0, 1, 0, 0, 0, 0, 0, 0, 1,
		1, 0, 0, 0, 0, 0, 0, 1, 0,
		1, 0, 0, 0, 0, 0, 1, 0, 0,
		0, 1, 0, 0, 1, 1, 0, 0, 0,
		0, 0, 1, 1, 0, 0, 0, 0, 0,
	};
	// clang-format on
	// Whether the cell (dx, dy) of a block, 0..8 across and down from its corner, is part
	// of the picture.
	static constexpr bool InPicture(int dx, int dy) { return Picture[9 * dx + dy] != 0; }
};
