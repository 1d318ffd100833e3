#include "graphics/Canvas.h"
#include "graphics/ImageFormats.h"
#include "graphics/PixelImage.h"

#include <cstdint>
#include <vector>

// Thumbnails and avatars come from the network as packed images.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	const std::vector<unsigned char> bytes(data, data + size);
	if (std::unique_ptr<PixelImage> image = QZiBytesToImage(bytes))
		ImageToQZiBytes(*image);
	Canvas::DecodeQZiImage(bytes.data(), int(bytes.size()));
	return 0;
}
