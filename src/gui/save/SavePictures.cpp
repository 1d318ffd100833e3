#include "gui/save/SavePictures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace
{
constexpr int Side = 200;
constexpr size_t SpriteBytes = 2 + size_t(Side) * Side * 4;

struct PictureColour
{
	char key = '\0';
	uint32_t argb = 0;
};

struct PictureArt
{
	std::array<PictureColour, 32> key;
	std::array<const char *, Side> rows;
};

// The art is drawn in the assets folder as plain text.
constexpr PictureArt localSaveArt =
#include "../../../assets/LocalSavePicture.art"
    ;
constexpr PictureArt serverSaveArt =
#include "../../../assets/ServerSavePicture.art"
    ;

constexpr uint32_t ColourOf(const PictureArt &art, char key)
{
	for (const PictureColour &colour : art.key)
		if (colour.key == key && key != '\0')
			return colour.argb;
	throw "the picture art uses a character that has no colour in its key";
}

constexpr std::array<unsigned char, SpriteBytes> BuildSprite(const PictureArt &art)
{
	std::array<unsigned char, SpriteBytes> sprite{};
	sprite[0] = Side;
	sprite[1] = Side;
	for (int y = 0; y < Side; y++) {
		const std::string_view row = art.rows[size_t(y)];
		if (row.size() != size_t(Side))
			throw "every row of the picture art must be 200 characters long";
		for (int x = 0; x < Side; x++) {
			const uint32_t argb = ColourOf(art, row[size_t(x)]);
			const size_t pixel = 2 + size_t(y * Side + x) * 4;
			sprite[pixel] = uint8_t(argb >> 16);
			sprite[pixel + 1] = uint8_t(argb >> 8);
			sprite[pixel + 2] = uint8_t(argb);
			sprite[pixel + 3] = uint8_t(argb >> 24);
		}
	}
	return sprite;
}
} // namespace

// Made on first use rather than by the compiler: 40,000 pixels are more steps than every
// compiler allows a constant expression.
const unsigned char *LocalSavePicture()
{
	static const std::array<unsigned char, SpriteBytes> sprite = BuildSprite(localSaveArt);
	return sprite.data();
}

const unsigned char *ServerSavePicture()
{
	static const std::array<unsigned char, SpriteBytes> sprite = BuildSprite(serverSaveArt);
	return sprite.data();
}
