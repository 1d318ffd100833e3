/*
 * Checks the window icon's opacity mask and colour bytes at the four corners, and the mask alone
 * across the middle.
 */
#include "shell/WindowIcon.h"

#include <gtest/gtest.h>

TEST(WindowIconTest, CornersShowTheDesktopAndTheWorldIsOpaqueAndDark)
{
	const WindowIcon &icon = TheWindowIcon();
	// Mask rows are 6 bytes, leftmost pixel in the top bit: x = 10 reads byte 1 with 0x20.
	auto opaque = [&](int x, int y) { return (icon.mask[size_t(y) * 6 + size_t(x / 8)] & (0x80 >> (x % 8))) != 0; };
	auto brightness = [&](int x, int y) {
		const size_t pixel = size_t(y * 48 + x) * 3;
		return icon.pixels[pixel] + icon.pixels[pixel + 1] + icon.pixels[pixel + 2];
	};
	for (auto [x, y] : {std::pair{0, 0}, {47, 0}, {0, 47}, {47, 47}}) {
		EXPECT_FALSE(opaque(x, y));
		EXPECT_EQ(brightness(x, y), 0);
	}
	// The middle of the picture is the window, drawn everywhere.
	for (int y = 4; y < 44; y++)
		for (int x = 3; x < 45; x++)
			ASSERT_TRUE(opaque(x, y)) << x << "," << y;
}
