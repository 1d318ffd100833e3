#include "graphics/PixelImage.h"
#include "simulation/elements/special/NONE.h"

#include <gtest/gtest.h>

// The eraser's menu button.

namespace
{
bool IsRed(const PixelImage &icon, int x, int y)
{
	return icon.At(x, y) == 0xFE0000;
}
} // namespace

TEST(EraseIcon, IsARedCrossOnBlackThatStopsShortOfTheBottom)
{
	const auto icon = Element_NONE::DrawEraseIcon(0, 26, 14);
	ASSERT_EQ(icon->Width(), 26);
	ASSERT_EQ(icon->Height(), 14);
	for (int y = 0; y < 14; y++)
		for (int x = 0; x < 26; x++) {
			// Rows 3 to 10, each with two pixels of each stroke.
			const bool stroke = y >= 3 && y <= 10 && (x == y + 6 || x == y + 7 || x == 19 - y || x == 20 - y);
			EXPECT_EQ(icon->At(x, y), stroke ? 0xFE0000u : 0u) << x << ", " << y;
		}
}

TEST(EraseIcon, ANarrowIconStaysBlackAndNothingIsDrawnOutsideIt)
{
	for (auto [width, height] : {std::pair{11, 11}, {12, 4}, {0, 0}}) {
		const auto icon = Element_NONE::DrawEraseIcon(0, width, height);
		int red = 0;
		for (int y = 0; y < height; y++)
			for (int x = 0; x < width; x++)
				red += IsRed(*icon, x, y);
		EXPECT_EQ(red, width == 12 ? 2 : 0) << width << " x " << height;
	}
}
