#include "shell/WindowIcon.h"

#include <string_view>

namespace
{
constexpr int32_t Transparent = -1;

struct IconColour
{
	char key = '\0';
	int32_t rgb = Transparent;
};

struct IconArt
{
	std::array<IconColour, 32> key;
	std::array<const char *, WindowIcon::Side> rows;
};

// The art is drawn in the assets folder as plain text.
constexpr IconArt art =
#include "../../assets/WindowIcon.art"
    ;

constexpr int32_t ColourOf(char key)
{
	for (const IconColour &colour : art.key)
		if (colour.key == key && key != '\0')
			return colour.rgb;
	throw "the icon art uses a character that has no colour in its key";
}

constexpr WindowIcon BuildIcon()
{
	WindowIcon icon;
	for (int y = 0; y < WindowIcon::Side; y++) {
		const std::string_view row = art.rows[size_t(y)];
		if (row.size() != size_t(WindowIcon::Side))
			throw "every row of the icon art must be 48 characters long";
		for (int x = 0; x < WindowIcon::Side; x++) {
			const int32_t rgb = ColourOf(row[size_t(x)]);
			if (rgb == Transparent)
				continue;
			const size_t pixel = (size_t(y) * WindowIcon::Side + size_t(x)) * 3;
			icon.pixels[pixel] = uint8_t(rgb >> 16);
			icon.pixels[pixel + 1] = uint8_t(rgb >> 8);
			icon.pixels[pixel + 2] = uint8_t(rgb);
			icon.mask[size_t(y) * WindowIcon::MaskRowBytes + size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
		}
	}
	return icon;
}

constexpr WindowIcon icon = BuildIcon();
} // namespace

const WindowIcon &TheWindowIcon()
{
	return icon;
}
