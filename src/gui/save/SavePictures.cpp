#include "gui/save/SavePictures.h"

#include "graphics/PixelArt.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace
{
constexpr int Side = 200;
constexpr size_t SpriteBytes = 2 + size_t(Side) * Side * 4;

using PictureArt = PixelArt<uint32_t, 32, Side>;

// The art is drawn in the assets folder as plain text.
constexpr PictureArt localSaveArt =
#include "../../../assets/LocalSavePicture.art"
    ;
constexpr PictureArt serverSaveArt =
#include "../../../assets/ServerSavePicture.art"
    ;

constexpr std::array<unsigned char, SpriteBytes> BuildSprite(const PictureArt &art)
{
	std::array<unsigned char, SpriteBytes> sprite{};
	sprite[0] = Side;
	sprite[1] = Side;
	ReadPixelArt(art, [&sprite](int x, int y, uint32_t argb) {
		const size_t pixel = 2 + size_t(y * Side + x) * 4;
		sprite[pixel] = uint8_t(argb >> 16);
		sprite[pixel + 1] = uint8_t(argb >> 8);
		sprite[pixel + 2] = uint8_t(argb);
		sprite[pixel + 3] = uint8_t(argb >> 24);
	});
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
