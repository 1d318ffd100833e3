#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A picture drawn as text in the assets folder: a key giving each character its colour,
// then one string a row, one character a pixel. The art files are included as the
// initialiser of one of these, so the build itself reads them. Colour is whatever the
// art's key writes (0xAARRGGBB, or 0xRRGGBB with a named transparent value).
template<typename Colour, std::size_t KeyCount, int Side> struct PixelArt
{
	struct KeyEntry
	{
		char key = '\0';
		Colour colour{};
	};

	std::array<KeyEntry, KeyCount> key;
	std::array<const char *, Side> rows;
};

template<typename Colour, std::size_t KeyCount, int Side>
constexpr Colour ArtColourOf(const PixelArt<Colour, KeyCount, Side> &art, char key)
{
	for (const auto &entry : art.key)
		if (entry.key == key && key != '\0')
			return entry.colour;
	throw "the picture art uses a character that has no colour in its key";
}

// Calls visit(x, y, colour) for every pixel, row by row. Evaluated as a constant, a row
// of the wrong length or a character missing from the key stops the build.
template<typename Colour, std::size_t KeyCount, int Side, typename Visit>
constexpr void ReadPixelArt(const PixelArt<Colour, KeyCount, Side> &art, Visit &&visit)
{
	for (int y = 0; y < Side; y++) {
		const std::string_view row = art.rows[std::size_t(y)];
		if (row.size() != std::size_t(Side))
			throw "every row of the picture art must be as long as the picture is high";
		for (int x = 0; x < Side; x++)
			visit(x, y, ArtColourOf(art, row[std::size_t(x)]));
	}
}
