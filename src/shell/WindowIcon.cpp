/*
 * Turns the text art into colour bytes and an opacity mask at compile time; callers share that one
 * constant.
 */
#include "shell/WindowIcon.h"

#include "graphics/PixelArt.h"

namespace
{
constexpr int32_t Transparent = -1;

using IconArt = PixelArt<int32_t, 32, WindowIcon::Side>;

// The art is drawn in the assets folder as plain text.
constexpr IconArt art =
#include "../../assets/WindowIcon.art"
    ;

constexpr WindowIcon BuildIcon()
{
	WindowIcon icon;
	ReadPixelArt(art, [&icon](int x, int y, int32_t rgb) {
		// Both arrays start zeroed, so a skipped pixel keeps a clear mask bit.
		if (rgb == Transparent)
			return;
		const size_t pixel = (size_t(y) * WindowIcon::Side + size_t(x)) * 3;
		icon.pixels[pixel] = uint8_t(rgb >> 16);
		icon.pixels[pixel + 1] = uint8_t(rgb >> 8);
		icon.pixels[pixel + 2] = uint8_t(rgb);
		// For example, x = 10 sets 0x20 in byte 1 of its row.
		icon.mask[size_t(y) * WindowIcon::MaskRowBytes + size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
	});
	return icon;
}

constexpr WindowIcon icon = BuildIcon();
} // namespace

const WindowIcon &TheWindowIcon()
{
	return icon;
}
