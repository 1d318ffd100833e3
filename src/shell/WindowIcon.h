#pragma once

#include <array>
#include <cstdint>

// The window's 48 x 48 icon in the layout SDL takes: red, green, blue bytes a pixel, row
// by row, and a mask of one bit a pixel, most significant bit first, set where the
// picture is opaque.
struct WindowIcon
{
	static constexpr int Side = 48;
	static constexpr int MaskRowBytes = Side / 8;

	std::array<uint8_t, Side * Side * 3> pixels{};
	std::array<uint8_t, MaskRowBytes * Side> mask{};
};

const WindowIcon &TheWindowIcon();
