#pragma once

#include <cstdint>

// One pixel of the screen or of an image: 0x00RRGGBB. Drawing never sets the top byte;
// copying a pixel array keeps whatever it holds.
using Pixel = uint32_t;

constexpr Pixel PixelRGB(int red, int green, int blue)
{
	return Pixel(red) << 16 | Pixel(green) << 8 | Pixel(blue);
}

constexpr int PixelRed(Pixel pixel)
{
	return (pixel >> 16) & 0xFF;
}

constexpr int PixelGreen(Pixel pixel)
{
	return (pixel >> 8) & 0xFF;
}

constexpr int PixelBlue(Pixel pixel)
{
	return pixel & 0xFF;
}

// The pixel rules every primitive writes through. Colour channels and alpha are ints in
// 0..255 that the caller keeps in range.
//
// Blending weighs the new colour by alpha and the old by 255 - alpha, then shifts by 8:
// the total weight is 255, so even alpha 0 darkens a lit channel by one. Players' eyes
// are used to that faint darkening under every overlay, so it stays.
constexpr Pixel BlendedPixel(Pixel old, int red, int green, int blue, int alpha)
{
	if (alpha == 255)
		return PixelRGB(red, green, blue);
	const int keep = 255 - alpha;
	return PixelRGB((red * alpha + PixelRed(old) * keep) >> 8, (green * alpha + PixelGreen(old) * keep) >> 8,
	                (blue * alpha + PixelBlue(old) * keep) >> 8);
}

// Adding weighs the old colour by 255 (not 256) and saturates at 255; like blending, an
// addition at alpha 0 darkens a lit channel by one. Alphas above 255 saturate sooner.
constexpr Pixel AddedPixel(Pixel old, int red, int green, int blue, int alpha)
{
	auto channel = [alpha](int added, int kept) {
		const int sum = (added * alpha + kept * 255) >> 8;
		return sum > 255 ? 255 : sum;
	};
	return PixelRGB(channel(red, PixelRed(old)), channel(green, PixelGreen(old)), channel(blue, PixelBlue(old)));
}

// Outlines of brushes and selections must show on any background: light grey over a dark
// pixel, dark grey over a light one, weighing green most as the eye does.
constexpr Pixel ContrastPixel(Pixel old)
{
	const int brightness = 2 * PixelRed(old) + 3 * PixelGreen(old) + PixelBlue(old);
	return brightness < 512 ? 0xC0C0C0 : 0x404040;
}
