/*
 * Converts images to and from a bzip2-packed byte format: an eight-byte header, then the red,
 * green and blue planes compressed as one stream. Encoding splits the pixels into planes and packs
 * them behind the header; decoding checks the header, unpacks into a buffer of the size it implies
 * and rebuilds the pixels. A second decoder takes a headerless stream of interleaved triples, with
 * the size given by the caller. Failures come back as an empty vector or a null pointer.
 */
#include "graphics/Canvas.h"
#include "graphics/ImageFormats.h"

#include <bzlib.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>

namespace
{
constexpr unsigned char Magic[3] = {'Q', 'Z', 'i'};
constexpr unsigned char FormatVersion = 1;
// Three magic bytes, one version byte and two 16-bit sides.
constexpr int HeaderSize = 8;
// The smallest packed image: the header and the shortest bzip2 stream.
constexpr int MinimumSize = 16;
constexpr int MaximumSide = 65535;
// Sizes travel as 32-bit signed numbers, so three planes must stay below 2^31 bytes.
constexpr int64_t MaximumPlanesSize = INT32_MAX;

// The 64-bit parameters widen the sides before multiplying: 65535 × 65535 gives 12884508675, which
// the callers can then compare with the limit.
int64_t PlanesSize(int64_t width, int64_t height)
{
	return 3 * width * height;
}

// bzip2's one-shot calls, with a block size of 900 k, no messages and the default work factor.
int Compress(unsigned char *destination, unsigned int &destinationLength, const unsigned char *source,
             unsigned int sourceLength)
{
	return BZ2_bzBuffToBuffCompress(reinterpret_cast<char *>(destination), &destinationLength,
	                                const_cast<char *>(reinterpret_cast<const char *>(source)), sourceLength, 9, 0, 0);
}

int Decompress(unsigned char *destination, unsigned int &destinationLength, const unsigned char *source,
               unsigned int sourceLength)
{
	return BZ2_bzBuffToBuffDecompress(reinterpret_cast<char *>(destination), &destinationLength,
	                                  const_cast<char *>(reinterpret_cast<const char *>(source)), sourceLength, 0, 0);
}

// Gives null instead of throwing when memory runs out, so callers test the result. The bytes start
// uninitialised; callers read them only after checking that decompression filled the whole buffer.
std::unique_ptr<unsigned char[]> AllocateBytes(int64_t size)
{
	return std::unique_ptr<unsigned char[]>(new (std::nothrow) unsigned char[size_t(size)]);
}

// One loop serves both layouts. In a 2 × 2 image, pixel 1 reads bytes 1, 5 and 9 with steps 4 and
// 1 (planes), or bytes 3, 4 and 5 with steps 1 and 3 (triples).
std::unique_ptr<PixelImage> ImageFromTriples(const unsigned char *bytes, int width, int height, int64_t planeStep,
                                             int64_t pixelStep)
{
	std::vector<Pixel> pixels(size_t(width) * size_t(height));
	for (size_t i = 0; i < pixels.size(); i++) {
		const unsigned char *at = bytes + i * pixelStep;
		pixels[i] = PixelRGB(at[0], at[planeStep], at[2 * planeStep]);
	}
	return std::make_unique<PixelImage>(std::move(pixels), width, height);
}
} // namespace

std::vector<unsigned char> Canvas::EncodeQZiImage(const Pixel *pixels, int width, int height)
{
	// The header holds each side in 16 bits; a larger image could never be read back.
	if (width < 0 || height < 0 || width > MaximumSide || height > MaximumSide ||
	    PlanesSize(width, height) > MaximumPlanesSize)
		return {};
	const size_t n = size_t(width) * size_t(height);
	std::vector<unsigned char> planes(3 * n);
	// With n pixels, red fills 0..n-1, green n..2n-1 and blue the rest; nothing else of a pixel is
	// stored.
	for (size_t i = 0; i < n; i++) {
		planes[i] = PixelRed(pixels[i]);
		planes[n + i] = PixelGreen(pixels[i]);
		planes[2 * n + i] = PixelBlue(pixels[i]);
	}
	// Room for what bzip2 may need beyond the input on data that does not compress.
	const size_t room = 3 * n + 3 * n / 100 + 600;
	std::vector<unsigned char> packed(HeaderSize + room);
	packed[0] = Magic[0];
	packed[1] = Magic[1];
	packed[2] = Magic[2];
	packed[3] = FormatVersion;
	// Sides are stored low byte first: 300 becomes 44, 1, and decoding gives 44 + 1 · 256.
	packed[4] = width & 0xFF;
	packed[5] = width >> 8;
	packed[6] = height & 0xFF;
	packed[7] = height >> 8;
	// Passed in as the space available, and set by bzip2 to the bytes really written, which the
	// resize below relies on.
	unsigned int compressedLength = (unsigned int)room;
	if (Compress(packed.data() + HeaderSize, compressedLength, planes.data(), (unsigned int)planes.size()) != BZ_OK)
		return {};
	packed.resize(HeaderSize + compressedLength);
	return packed;
}

std::unique_ptr<PixelImage> Canvas::DecodeQZiImage(const unsigned char *data, int length)
{
	if (!data || length < MinimumSize) {
		std::printf("Image empty\n");
		return nullptr;
	}
	// The minimum length checked above makes these header reads valid even before the magic is
	// compared.
	const int width = data[4] | data[5] << 8;
	const int height = data[6] | data[7] << 8;
	const int64_t planesSize = PlanesSize(width, height);
	if (std::memcmp(data, Magic, sizeof Magic) != 0 || planesSize > MaximumPlanesSize) {
		std::printf("Image header invalid\n");
		return nullptr;
	}
	const auto planes = AllocateBytes(planesSize);
	if (!planes)
		return nullptr;
	// The capacity is exactly the expected size, so a longer stream fails in bzip2 and a shorter
	// one is caught by the comparison further down.
	unsigned int decompressedLength = (unsigned int)planesSize;
	const int status = Decompress(planes.get(), decompressedLength, data + HeaderSize, length - HeaderSize);
	if (status != BZ_OK) {
		std::printf("Decompression failure, %d\n", status);
		return nullptr;
	}
	if (decompressedLength != planesSize) {
		std::printf("Result buffer size mismatch, %d != %d\n", int(decompressedLength), int(planesSize));
		return nullptr;
	}
	// The pixel vector and the image allocate with throwing new, unlike AllocateBytes, so running
	// out of memory is turned into null here.
	try {
		return ImageFromTriples(planes.get(), width, height, int64_t(width) * height, 1);
	} catch (const std::bad_alloc &) {
		return nullptr;
	}
}

std::unique_ptr<PixelImage> Canvas::DecompressRgbPixels(const unsigned char *data, int width, int height, int length)
{
	if (!data || length < 0 || width < 0 || height < 0 || PlanesSize(width, height) > MaximumPlanesSize)
		return nullptr;
	const int64_t size = PlanesSize(width, height);
	const auto triples = AllocateBytes(size);
	if (!triples)
		return nullptr;
	unsigned int decompressedLength = (unsigned int)size;
	// The stream must yield exactly three bytes a pixel; a short result would leave part of the
	// buffer unset.
	if (Decompress(triples.get(), decompressedLength, data, length) != BZ_OK || decompressedLength != size)
		return nullptr;
	try {
		return ImageFromTriples(triples.get(), width, height, 1, 3);
	} catch (const std::bad_alloc &) {
		return nullptr;
	}
}

std::vector<unsigned char> ImageToQZiBytes(const PixelImage &image)
{
	return Canvas::EncodeQZiImage(image.Pixels(), image.Width(), image.Height());
}

std::unique_ptr<PixelImage> QZiBytesToImage(const std::vector<unsigned char> &bytes)
{
	// The decoder takes its length as an int, so a larger size must be refused before the cast.
	if (bytes.size() > size_t(INT32_MAX))
		return nullptr;
	return Canvas::DecodeQZiImage(bytes.data(), int(bytes.size()));
}
