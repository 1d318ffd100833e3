/*
 * Turns three text drawings into complete PNG files. BuildRows expands each drawing at compile
 * time into unpacked RGBA rows; at run time EncodeRgbaPng wraps those rows in a zlib stream and
 * sets it between the header and end chunks. The exported functions build a new vector on each
 * call and change no shared state.
 */
#include "client/DesktopIcons.h"

#include "graphics/ImageFormats.h"
#include "graphics/PixelArt.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace
{
// Negative, so no 24-bit colour can equal it, not even black, which is 0.
constexpr int32_t Transparent = -1;

template<int Side> using IconArt = PixelArt<int32_t, 16, Side>;

// The art is drawn in the assets folder as plain text.
constexpr IconArt<32> saveFile32 =
#include "../../assets/SaveFileIcon32.art"
    ;
constexpr IconArt<16> saveFile16 =
#include "../../assets/SaveFileIcon16.art"
    ;
constexpr IconArt<48> desktop48 =
#include "../../assets/DesktopIcon.art"
    ;

// One byte of filter type a row (none), then red, green, blue and alpha a pixel: the
// image data of an RGBA PNG before compression.
template<int Side> using RawRows = std::array<unsigned char, Side *(1 + Side * 4)>;

template<int Side> constexpr RawRows<Side> BuildRows(const IconArt<Side> &art)
{
	// The zero fill is what sets each row's filter byte; the visitor below writes pixels only.
	RawRows<Side> raw{};
	ReadPixelArt(art, [&raw](int x, int y, int32_t rgb) {
		const bool opaque = rgb != Transparent;
		// With Side 16 a row takes 65 bytes, so pixel (2, 1) starts at 65 + 1 + 8 = 74.
		const size_t at = size_t(y) * (1 + Side * 4) + 1 + size_t(x) * 4;
		raw[at] = opaque ? uint8_t(rgb >> 16) : 0;
		raw[at + 1] = opaque ? uint8_t(rgb >> 8) : 0;
		raw[at + 2] = opaque ? uint8_t(rgb) : 0;
		raw[at + 3] = opaque ? 255 : 0;
	});
	return raw;
}

constexpr RawRows<32> saveFileRows32 = BuildRows(saveFile32);
constexpr RawRows<16> saveFileRows16 = BuildRows(saveFile16);
constexpr RawRows<48> desktopRows48 = BuildRows(desktop48);

// Most significant byte first, as PNG wants it: 0x01020304 is appended as 1, 2, 3, 4.
void AppendWord(std::vector<unsigned char> &bytes, uint32_t word)
{
	bytes.insert(bytes.end(), {uint8_t(word >> 24), uint8_t(word >> 16), uint8_t(word >> 8), uint8_t(word)});
}

// Length, name, data and the CRC-32 of name and data.
void AppendChunk(std::vector<unsigned char> &file, const char (&name)[5], const std::vector<unsigned char> &data)
{
	AppendWord(file, uint32_t(data.size()));
	// The CRC starts here, since PNG leaves the length field out of it.
	const size_t named = file.size();
	// Four bytes only: the literal's terminating zero stays out of the file.
	file.insert(file.end(), name, name + 4);
	file.insert(file.end(), data.begin(), data.end());
	AppendWord(file, Crc32(file.data() + named, int(file.size() - named)));
}

// The checksum that ends a zlib stream. For the single byte 97 both sums are 98, which gives
// 0x00620062.
uint32_t Adler32(std::span<const unsigned char> bytes)
{
	constexpr uint32_t modulus = 65521;
	uint32_t low = 1, high = 0;
	for (unsigned char byte : bytes) {
		low = (low + byte) % modulus;
		high = (high + low) % modulus;
	}
	return high << 16 | low;
}

// A zlib stream of stored deflate blocks. The icons are a few kilobytes, so leaving them
// uncompressed costs nothing and needs no compressor.
std::vector<unsigned char> StoredZlibStream(std::span<const unsigned char> raw)
{
	// A stored block gives its length in 16 bits, so longer data is split.
	constexpr size_t largestBlock = 65535;
	std::vector<unsigned char> stream = {0x78, 0x01};
	size_t at = 0;
	// The body runs at least once, so that empty input still gets the final block a stream must
	// have.
	do {
		const size_t length = std::min(largestBlock, raw.size() - at);
		const bool last = at + length == raw.size();
		stream.push_back(last ? 1 : 0);
		// The length goes least significant byte first, then its complement: the 1040 bytes of the
		// 16-pixel icon give 0x10, 0x04, 0xEF, 0xFB.
		stream.insert(stream.end(), {uint8_t(length), uint8_t(length >> 8), uint8_t(~length), uint8_t(~length >> 8)});
		stream.insert(stream.end(), raw.begin() + long(at), raw.begin() + long(at + length));
		at += length;
	} while (at < raw.size());
	// Taken over the raw bytes, without the block headers, and stored most significant byte first,
	// unlike the lengths.
	AppendWord(stream, Adler32(raw));
	return stream;
}

// The caller must pass exactly side rows of 1 + side * 4 bytes; the size is not checked against
// the header.
std::vector<unsigned char> EncodeRgbaPng(int side, std::span<const unsigned char> raw)
{
	std::vector<unsigned char> file = {137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
	std::vector<unsigned char> header;
	AppendWord(header, uint32_t(side));
	AppendWord(header, uint32_t(side));
	constexpr unsigned char bitDepth = 8, rgba = 6, deflate = 0, adaptiveFilters = 0, notInterlaced = 0;
	header.insert(header.end(), {bitDepth, rgba, deflate, adaptiveFilters, notInterlaced});
	AppendChunk(file, "IHDR", header);
	AppendChunk(file, "IDAT", StoredZlibStream(raw));
	AppendChunk(file, "IEND", {});
	return file;
}
} // namespace

std::vector<unsigned char> SaveFileIconPng32()
{
	return EncodeRgbaPng(32, saveFileRows32);
}

std::vector<unsigned char> SaveFileIconPng16()
{
	return EncodeRgbaPng(16, saveFileRows16);
}

std::vector<unsigned char> DesktopIconPng48()
{
	return EncodeRgbaPng(48, desktopRows48);
}
