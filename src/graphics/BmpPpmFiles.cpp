/*
 * Serialises an image into two uncompressed file formats, each built whole in a byte vector that
 * is handed to the caller. Both writers put a header first and then three bytes a pixel. The BMP
 * runs bottom-up in blue, green, red order with padded rows; the PPM runs top-down in red, green,
 * blue order without padding.
 */
#include "graphics/ImageFormats.h"

#include <string>

namespace
{
// Shifting the value makes the result independent of the machine's byte order: 54 in four bytes
// gives 36 00 00 00 in hexadecimal.
void PutLittleEndian(std::vector<unsigned char> &bytes, uint32_t value, int size)
{
	for (int i = 0; i < size; i++)
		bytes.push_back((value >> (8 * i)) & 0xFF);
}
} // namespace

std::vector<unsigned char> ImageToBmp(const PixelImage &image)
{
	const int width = image.Width();
	const int height = image.Height();
	// BMP rows take a multiple of four bytes: at width 5, 15 colour bytes become (15 + 3) & ~3 =
	// 16.
	const uint32_t rowSize = (3 * uint32_t(width) + 3) & ~3u;
	const uint32_t pixelBytes = uint32_t(height) * rowSize;
	constexpr uint32_t headersSize = 54;
	constexpr uint32_t pixelsPerMetre = 2835; // 72 dots per inch

	std::vector<unsigned char> file = {'B', 'M'};
	file.reserve(headersSize + pixelBytes);
	PutLittleEndian(file, headersSize + pixelBytes, 4);
	PutLittleEndian(file, 0, 4);
	PutLittleEndian(file, headersSize, 4);
	PutLittleEndian(file, 40, 4); // size of the information header
	PutLittleEndian(file, uint32_t(width), 4);
	PutLittleEndian(file, uint32_t(height), 4); // positive: rows run bottom-up
	PutLittleEndian(file, 1, 2);                // planes
	PutLittleEndian(file, 24, 2);               // bits per pixel
	PutLittleEndian(file, 0, 4);                // uncompressed
	PutLittleEndian(file, pixelBytes, 4);
	PutLittleEndian(file, pixelsPerMetre, 4);
	PutLittleEndian(file, pixelsPerMetre, 4);
	PutLittleEndian(file, 0, 4); // colours used
	PutLittleEndian(file, 0, 4); // important colours

	for (int y = height - 1; y >= 0; y--) {
		for (int x = 0; x < width; x++) {
			const Pixel pixel = image.At(x, y);
			file.insert(file.end(), {uint8_t(PixelBlue(pixel)), uint8_t(PixelGreen(pixel)), uint8_t(PixelRed(pixel))});
		}
		// Zero to three padding bytes bring the row to rowSize, which the sizes in the header
		// already count.
		file.insert(file.end(), rowSize - 3 * uint32_t(width), 0);
	}
	return file;
}

std::vector<unsigned char> ImageToPpm(const PixelImage &image)
{
	const std::string header =
	    "P6\n" + std::to_string(image.Width()) + " " + std::to_string(image.Height()) + "\n255\n";
	std::vector<unsigned char> file(header.begin(), header.end());
	file.reserve(header.size() + 3 * size_t(image.Width()) * size_t(image.Height()));
	for (int y = 0; y < image.Height(); y++)
		for (int x = 0; x < image.Width(); x++) {
			const Pixel pixel = image.At(x, y);
			file.insert(file.end(), {uint8_t(PixelRed(pixel)), uint8_t(PixelGreen(pixel)), uint8_t(PixelBlue(pixel))});
		}
	return file;
}
