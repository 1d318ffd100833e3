/*
 * Checks the image encoders by taking their bytes apart. PNG output is split into chunks, whose
 * checksums are computed again and whose rows are inflated with zlib; BMP, PPM and QZi output is
 * compared at fixed offsets. Several tests share a tiny picture of one red and one green pixel, so
 * a swapped channel shows at once. Another writes PNG, BMP and PPM files for Python's imaging
 * library to read, and is skipped where that is absent.
 */
#include "graphics/ImageFormats.h"
#include "common/TemporaryFolder.h"
#include "graphics/Canvas.h"

#include <bzlib.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <zlib.h>

namespace
{
using Bytes = std::vector<unsigned char>;

PixelImage RedThenGreen()
{
	return PixelImage(std::vector<Pixel>{0xFF0000, 0x00FF00}, 2, 1);
}

// Needs four bytes from the given index on. The casts come before the shifts so that a first byte
// of 128 or more does not run into the sign bit of an int.
uint32_t BigEndianAt(const Bytes &bytes, size_t at)
{
	return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

struct PngChunk
{
	std::string name;
	Bytes data;
	uint32_t crc;
};

// Starts behind the 8-byte signature. Length, name and checksum take 12 bytes around the data, so
// a chunk at 8 with 13 data bytes is followed by the next at 33. The stored length is used as it
// stands, so the input has to be a well-formed PNG.
std::vector<PngChunk> ChunksOf(const Bytes &png)
{
	std::vector<PngChunk> chunks;
	for (size_t at = 8; at + 12 <= png.size();) {
		const uint32_t length = BigEndianAt(png, at);
		PngChunk chunk;
		chunk.name.assign(png.begin() + at + 4, png.begin() + at + 8);
		chunk.data.assign(png.begin() + at + 8, png.begin() + at + 8 + length);
		chunk.crc = BigEndianAt(png, at + 8 + length);
		chunks.push_back(chunk);
		at += 12 + length;
	}
	return chunks;
}

Bytes Inflate(const Bytes &compressed, size_t expectedSize)
{
	// The 16 spare bytes let a slightly long result through with its true size, so the caller's
	// comparison shows the extra bytes; a longer one fails and comes back empty, as broken data
	// does.
	Bytes output(expectedSize + 16);
	uLongf length = uLongf(output.size());
	if (uncompress(output.data(), &length, compressed.data(), uLong(compressed.size())) != Z_OK)
		return {};
	output.resize(length);
	return output;
}

TEST(Crc32Test, MatchesTheStandardCheckValues)
{
	const auto digits = reinterpret_cast<const unsigned char *>("123456789");
	EXPECT_EQ(Crc32(digits, 9), 0xCBF43926u);
	EXPECT_EQ(Crc32(reinterpret_cast<const unsigned char *>("IEND"), 4), 0xAE426082u);
	// With no bytes the all-ones start value is just inverted, which gives 0; a negative count has
	// the same result.
	EXPECT_EQ(Crc32(digits, 0), 0u);
	EXPECT_EQ(Crc32(digits, -3), 0u);
	// Updating in pieces is the same as all at once.
	EXPECT_EQ(~Crc32Update(Crc32Update(0xFFFFFFFFu, digits, 4), digits + 4, 5), 0xCBF43926u);
	EXPECT_EQ(Crc32Table()[1], 0x77073096u);
}

TEST(PngTest, LaysOutSignatureHeaderFilteredRowsAndEnd)
{
	const Bytes png = ImageToPng(RedThenGreen());
	ASSERT_GT(png.size(), 8u);
	EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{137, 80, 78, 71, 13, 10, 26, 10}));

	const auto chunks = ChunksOf(png);
	ASSERT_EQ(chunks.size(), 3u);
	EXPECT_EQ(chunks[0].name, "IHDR");
	EXPECT_EQ(chunks[0].data, (Bytes{0, 0, 0, 2, 0, 0, 0, 1, 8, 2, 0, 0, 0}));
	EXPECT_EQ(chunks[1].name, "IDAT");
	// One filter byte plus 2 × 3 colour bytes. Filter 2 stores the difference from the row above,
	// which counts as zeros for the first row, so the colours appear unchanged.
	EXPECT_EQ(Inflate(chunks[1].data, 7), (Bytes{2, 0xFF, 0, 0, 0, 0xFF, 0}));
	EXPECT_EQ(chunks[2].name, "IEND");
	EXPECT_TRUE(chunks[2].data.empty());
	EXPECT_EQ(chunks[2].crc, 0xAE426082u);
	for (const auto &chunk : chunks) {
		Bytes named(chunk.name.begin(), chunk.name.end());
		named.insert(named.end(), chunk.data.begin(), chunk.data.end());
		EXPECT_EQ(chunk.crc, Crc32(named.data(), int(named.size()))) << chunk.name;
	}
	// ChunksOf ignores a tail shorter than 12 bytes; adding up the sizes proves there is none.
	size_t total = 8;
	for (const auto &chunk : chunks)
		total += 12 + chunk.data.size();
	EXPECT_EQ(total, png.size());
}

TEST(PngTest, RepeatedRowsBecomeZerosAndTinyImagesStillCompress)
{
	PixelImage image(5, 4);
	for (int y = 0; y < 4; y++)
		for (int x = 0; x < 5; x++)
			image.At(x, y) = PixelRGB(10 * x, 200, 255 - x);
	// A row is 1 + 5 × 3 = 16 bytes. The colours depend on x alone, so the later rows equal the
	// one above and their differences are zero.
	const Bytes rows = Inflate(ChunksOf(ImageToPng(image))[1].data, 4 * 16);
	ASSERT_EQ(rows.size(), 4u * 16u);
	EXPECT_EQ(rows[0], 2);
	EXPECT_EQ(rows[1 + 3 * 4], 40);
	for (int y = 1; y < 4; y++) {
		EXPECT_EQ(rows[16 * y], 2);
		for (int i = 1; i < 16; i++)
			EXPECT_EQ(rows[16 * y + i], 0) << y << " " << i;
	}
	// A 1 × 1 image needs more room than six bytes a pixel; it must still come out.
	EXPECT_EQ(ChunksOf(ImageToPng(PixelImage(1, 1))).size(), 3u);
	EXPECT_EQ(ChunksOf(ImageToPng(PixelImage(1, 2))).size(), 3u);
}

TEST(BmpTest, StoresRowsBottomUpPaddedToFourBytes)
{
	const Bytes bmp = ImageToBmp(RedThenGreen());
	ASSERT_EQ(bmp.size(), 62u);
	EXPECT_EQ(bmp[0], 'B');
	EXPECT_EQ(bmp[1], 'M');
	// Low bytes of the file size, start of the pixels, size of the second header, width, height,
	// bits a pixel and size of the pixel data. A positive height means the rows run from the
	// bottom up.
	EXPECT_EQ(bmp[2], 62);
	EXPECT_EQ(bmp[10], 54);
	EXPECT_EQ(bmp[14], 40);
	EXPECT_EQ(bmp[18], 2);
	EXPECT_EQ(bmp[22], 1);
	EXPECT_EQ(bmp[28], 24);
	EXPECT_EQ(bmp[34], 8);
	EXPECT_EQ(bmp[38] | bmp[39] << 8, 2835);
	EXPECT_EQ(Bytes(bmp.begin() + 54, bmp.end()), (Bytes{0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}));

	PixelImage tall(3, 2);
	tall.At(0, 1) = 0x010203; // the bottom row comes first
	const Bytes rows = ImageToBmp(tall);
	// Three pixels take 9 bytes, padded to 12, so the padding of the first stored row is at 54 + 9
	// = 63.
	ASSERT_EQ(rows.size(), 54u + 2 * 12);
	EXPECT_EQ(Bytes(rows.begin() + 54, rows.begin() + 57), (Bytes{3, 2, 1}));
	EXPECT_EQ(Bytes(rows.begin() + 63, rows.begin() + 66), (Bytes{0, 0, 0})); // padding
}

TEST(PpmTest, WritesTheTextHeaderThenRgbRows)
{
	const Bytes ppm = ImageToPpm(RedThenGreen());
	const std::string header = "P6\n2 1\n255\n";
	ASSERT_EQ(ppm.size(), header.size() + 6);
	EXPECT_EQ(std::string(ppm.begin(), ppm.begin() + header.size()), header);
	EXPECT_EQ(Bytes(ppm.begin() + header.size(), ppm.end()), (Bytes{0xFF, 0, 0, 0, 0xFF, 0}));
}

// Our own writers checked against a decoder we did not write. Each file is a picture with
// a different colour in every pixel and an odd width, so row order, channel order and BMP
// padding all show.
TEST(ImageFilesTest, AnOutsideDecoderReadsThemBack)
{
	const char *python = "/usr/bin/python3";
	if (access(python, X_OK) != 0 || std::system("/usr/bin/python3 -c 'import PIL' 2>/dev/null") != 0)
		GTEST_SKIP() << "no Python imaging library";

	const int width = 37, height = 23;
	PixelImage image(width, height);
	// 36 × 7 = 252 and 22 × 11 = 242 stay below 256, so red names the column and green the row.
	// The script below repeats the size and the formula and has to change with them.
	for (int y = 0; y < height; y++)
		for (int x = 0; x < width; x++)
			image.At(x, y) = PixelRGB((x * 7) & 255, (y * 11) & 255, (x * y + 3) & 255);

	const TemporaryFolder scratch("images");
	const std::filesystem::path &folder = scratch.Path();
	const std::pair<const char *, Bytes> files[] = {
	    {"picture.png", ImageToPng(image)}, {"picture.bmp", ImageToBmp(image)}, {"picture.ppm", ImageToPpm(image)}};
	// Each temporary stream closes at the end of its statement, so the file is complete before
	// Python opens it.
	for (const auto &[name, bytes] : files)
		std::ofstream(folder / name, std::ios::binary)
		    .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));

	const std::string script = R"(
import sys
from PIL import Image
for name in ("picture.png", "picture.bmp", "picture.ppm"):
    image = Image.open(sys.argv[1] + "/" + name)
    image.load()
    assert image.mode == "RGB", (name, image.mode)
    assert image.size == (37, 23), (name, image.size)
    for y in range(23):
        for x in range(37):
            expected = ((x * 7) & 255, (y * 11) & 255, (x * y + 3) & 255)
            assert image.getpixel((x, y)) == expected, (name, x, y, image.getpixel((x, y)))
)";
	const auto scriptPath = folder / "check.py";
	std::ofstream(scriptPath) << script;
	const std::string command = std::string(python) + " " + scriptPath.string() + " " + folder.string();
	EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(QZiTest, WritesTheHeaderAndReadsItsOwnOutput)
{
	const PixelImage one(std::vector<Pixel>{0x123456}, 1, 1);
	const Bytes packed = ImageToQZiBytes(one);
	ASSERT_GE(packed.size(), 16u);
	// Magic, version, then width and height as 16 bits each, low byte first.
	EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 8), (Bytes{'Q', 'Z', 'i', 1, 1, 0, 1, 0}));
	// After the header, a bzip2 stream of the three planes.
	Bytes planes(3);
	unsigned int length = 3;
	ASSERT_EQ(BZ2_bzBuffToBuffDecompress(reinterpret_cast<char *>(planes.data()), &length,
	                                     const_cast<char *>(reinterpret_cast<const char *>(packed.data() + 8)),
	                                     unsigned(packed.size() - 8), 0, 0),
	          BZ_OK);
	EXPECT_EQ(planes, (Bytes{0x12, 0x34, 0x56}));
	const auto back = QZiBytesToImage(packed);
	ASSERT_TRUE(back);
	EXPECT_EQ(back->Width(), 1);
	EXPECT_EQ(back->At(0, 0), 0x123456u);

	const Bytes wide = ImageToQZiBytes(PixelImage(300, 2));
	EXPECT_EQ(Bytes(wide.begin() + 4, wide.begin() + 8), (Bytes{0x2C, 0x01, 0x02, 0x00}));
}
} // namespace
