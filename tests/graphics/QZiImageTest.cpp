/*
 * Checks the QZi reader, the writer and the decoding of bare bzip2 streams. Packed builds an image
 * by hand from a header and compressed planes that need not agree with each other, and Refusal
 * hands such bytes to the reader and returns what it printed, so a bad input is matched to its
 * message. Output of the writer is read back and compared.
 */
#include "graphics/Canvas.h"
#include "graphics/ImageFormats.h"

#include <bzlib.h>
#include <gtest/gtest.h>
#include <string>

namespace
{
using Bytes = std::vector<unsigned char>;

Bytes Bzip2(const Bytes &input)
{
	Bytes output(input.size() + input.size() / 100 + 600);
	unsigned int length = unsigned(output.size());
	EXPECT_EQ(BZ2_bzBuffToBuffCompress(reinterpret_cast<char *>(output.data()), &length,
	                                   const_cast<char *>(reinterpret_cast<const char *>(input.data())),
	                                   unsigned(input.size()), 9, 0, 0),
	          BZ_OK);
	output.resize(length);
	return output;
}

Bytes Packed(int width, int height, const Bytes &planes, unsigned char version = 1)
{
	// The casts keep the low 8 bits, so a width of 300 becomes 0x2C, 0x01.
	Bytes packed = {'Q', 'Z', 'i', version, uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8)};
	const Bytes stream = Bzip2(planes);
	packed.insert(packed.end(), stream.begin(), stream.end());
	return packed;
}

// What the reader printed while refusing the bytes.
std::string Refusal(const Bytes &bytes)
{
	testing::internal::CaptureStdout();
	const auto image = QZiBytesToImage(bytes);
	std::string printed = testing::internal::GetCapturedStdout();
	EXPECT_FALSE(image);
	return printed;
}

TEST(QZiImageTest, ReaderRefusesBrokenImagesWithItsReason)
{
	EXPECT_EQ(Refusal(Bytes(15, 0)), "Image empty\n");
	EXPECT_EQ(Refusal({}), "Image empty\n");
	Bytes otherMagic = Packed(1, 1, {1, 2, 3});
	otherMagic[0] = 'P';
	EXPECT_EQ(Refusal(otherMagic), "Image header invalid\n");
	// 2 × 2 pixels need 12 plane bytes. Eleven unpack well and fail the length check afterwards;
	// thirteen do not fit the result buffer, which bzip2 itself reports as -8.
	EXPECT_EQ(Refusal(Packed(2, 2, Bytes(11, 7))), "Result buffer size mismatch, 11 != 12\n");
	EXPECT_EQ(Refusal(Packed(2, 2, Bytes(13, 7))), "Decompression failure, -8\n");
	Bytes garbage = Packed(2, 2, Bytes(12, 7));
	// 8 header bytes and the 4 bytes of the bzip2 stream header come first, so byte 12 is the
	// first of the block marker.
	garbage[12] ^= 0xFF;
	EXPECT_NE(Refusal(garbage).find("Decompression failure, "), std::string::npos);
}

TEST(QZiImageTest, AHeaderTooLargeForThirtyTwoBitsIsInvalid)
{
	// 3 × 65535 × 65535 overflows a 32-bit size, and so, just, does 3 × 26756 × 26755.
	EXPECT_EQ(Refusal(Packed(65535, 65535, {1, 2, 3})), "Image header invalid\n");
	// 3 × 26756 × 26755 = 2147570340 would fit an unsigned int; the limit is the signed
	// 2147483647.
	EXPECT_EQ(Refusal(Packed(26756, 26755, {1, 2, 3})), "Image header invalid\n");
}

TEST(QZiImageTest, AnyVersionByteIsRead)
{
	// The bytes are planes, not triples: pixel 0 takes bytes 0, 2 and 4.
	const auto image = QZiBytesToImage(Packed(2, 1, {0x10, 0x20, 0x30, 0x40, 0x50, 0x60}, 7));
	ASSERT_TRUE(image);
	EXPECT_EQ(image->At(0, 0), 0x103050u);
	EXPECT_EQ(image->At(1, 0), 0x204060u);
}

TEST(QZiImageTest, NoiseThatDoesNotShrinkStillRoundTrips)
{
	for (auto [width, height] : {std::pair{1, 1}, {3, 5}, {64, 64}, {400, 225}}) {
		PixelImage noise(width, height);
		// A fixed seed makes the same noise in each run; the shift below drops the low bits, which
		// repeat soonest in such a generator.
		unsigned int state = 12345;
		for (int i = 0; i < width * height; i++) {
			state = state * 1103515245u + 12345u;
			noise.Pixels()[i] = (state >> 8) & 0xFFFFFF;
		}
		const Bytes packed = ImageToQZiBytes(noise);
		ASSERT_FALSE(packed.empty()) << width << " x " << height;
		const auto back = QZiBytesToImage(packed);
		ASSERT_TRUE(back);
		ASSERT_EQ(back->Width(), width);
		ASSERT_EQ(back->Height(), height);
		EXPECT_TRUE(std::equal(noise.Pixels(), noise.Pixels() + width * height, back->Pixels()));
	}
}

TEST(QZiImageTest, WriterRefusesSidesItsHeaderCannotHold)
{
	const std::vector<Pixel> row(65536, 0);
	EXPECT_TRUE(Canvas::EncodeQZiImage(row.data(), 65536, 1).empty());
	EXPECT_FALSE(Canvas::EncodeQZiImage(row.data(), 65535, 1).empty());
}

TEST(QZiImageTest, HeaderlessRgbTriples)
{
	// Here the colours lie as triples, and the size must match exactly: 6 bytes are too many for
	// one pixel and too few for three.
	const Bytes stream = Bzip2({1, 2, 3, 4, 5, 6});
	const auto image = Canvas::DecompressRgbPixels(stream.data(), 2, 1, int(stream.size()));
	ASSERT_TRUE(image);
	EXPECT_EQ(image->At(0, 0), 0x010203u);
	EXPECT_EQ(image->At(1, 0), 0x040506u);
	EXPECT_FALSE(Canvas::DecompressRgbPixels(stream.data(), 1, 1, int(stream.size())));
	EXPECT_FALSE(Canvas::DecompressRgbPixels(stream.data(), 3, 1, int(stream.size())));
}
} // namespace
