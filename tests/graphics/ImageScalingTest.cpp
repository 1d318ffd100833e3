/*
 * Checks how pixel images own their data and how they change size. Three static Canvas functions
 * scale raw pixels into a new vector: a filtered resample, a nearest-neighbour pick and an average
 * over square blocks. Resize works in place and is tried with and without resampling. Many inputs
 * have one flat colour, which scaling must give back unchanged.
 */
#include "graphics/Canvas.h"

#include <gtest/gtest.h>
#include <utility>

namespace
{
PixelImage Filled(int width, int height, Pixel colour)
{
	return PixelImage(std::vector<Pixel>(size_t(width) * size_t(height), colour), width, height);
}

std::vector<Pixel> PixelsOf(const PixelImage &image)
{
	return std::vector<Pixel>(image.Pixels(), image.Pixels() + image.Width() * image.Height());
}

TEST(PixelImageTest, StartsBlackAndCopiesDeeply)
{
	PixelImage image(3, 2);
	EXPECT_EQ(PixelsOf(image), std::vector<Pixel>(6, 0));
	PixelImage copy(image);
	copy.At(1, 1) = 0xABCDEF;
	EXPECT_EQ(image.At(1, 1), 0u);
	const PixelImage fromPointer(&copy);
	EXPECT_EQ(fromPointer.At(1, 1), 0xABCDEFu);
	const Pixel source[] = {1, 2, 3, 4};
	// Rows are stored one after the other, so x = 0, y = 1 in a width of 2 is index 2.
	EXPECT_EQ(PixelImage(source, 2, 2).At(0, 1), 3u);
	EXPECT_THROW(PixelImage(-1, 4), std::bad_alloc);
	EXPECT_THROW(PixelImage(std::vector<Pixel>(3), 2, 2), std::invalid_argument);
}

TEST(ImageScalingTest, ResamplingKeepsAFlatColour)
{
	// The targets grow, shrink or do one of each on the two sides of a 40 × 30 source; weights
	// that did not add up to one would change the colour.
	for (auto [width, height] : {std::pair{53, 31}, {200, 120}, {7, 300}, {1, 1}}) {
		const PixelImage flat = Filled(40, 30, 0x3C82D2);
		const std::vector<Pixel> scaled = Canvas::ResampleImage(flat.Pixels(), 40, 30, width, height);
		ASSERT_EQ(scaled.size(), size_t(width) * size_t(height));
		for (Pixel pixel : scaled)
			ASSERT_EQ(pixel, 0x3C82D2u) << width << " x " << height;
	}
	const PixelImage flat = Filled(4, 4, 0xFFFFFF);
	EXPECT_TRUE(Canvas::ResampleImage(flat.Pixels(), 4, 4, 0, 3).empty());
	EXPECT_TRUE(Canvas::ResampleImage(flat.Pixels(), 4, 0, 3, 3).empty());
}

TEST(ImageScalingTest, ResamplingBlendsAnEdgeWithoutLeavingTheByteRange)
{
	PixelImage edge(8, 1);
	for (int x = 4; x < 8; x++)
		edge.At(x, 0) = 0xFFFFFF;
	const std::vector<Pixel> scaled = Canvas::ResampleImage(edge.Pixels(), 8, 1, 4, 1);
	ASSERT_EQ(scaled.size(), 4u);
	EXPECT_LT(PixelRed(scaled[0]), 0x20);
	EXPECT_GT(PixelRed(scaled[3]), 0xE0);
	for (Pixel pixel : scaled) {
		// A red value above 255 would spill into the top byte, and an overflow in green or blue
		// would upset the grey.
		EXPECT_EQ(pixel >> 24, 0u);
		EXPECT_EQ(PixelRed(pixel), PixelBlue(pixel)); // grey stays grey
	}
}

TEST(ImageScalingTest, NearestNeighbourPicksSourcePixels)
{
	const std::vector<Pixel> row = {0xA, 0xB, 0xC, 0xD};
	EXPECT_EQ(Canvas::ScaleNearest(row.data(), 4, 1, 2, 1), (std::vector<Pixel>{0xA, 0xC}));
	EXPECT_EQ(Canvas::ScaleNearest(row.data(), 4, 1, 8, 1),
	          (std::vector<Pixel>{0xA, 0xA, 0xB, 0xB, 0xC, 0xC, 0xD, 0xD}));
	EXPECT_EQ(Canvas::ScaleNearest(row.data(), 2, 2, 1, 2), (std::vector<Pixel>{0xA, 0xC}));
}

TEST(ImageScalingTest, DownscalingAveragesOnlyLitPixels)
{
	const std::vector<Pixel> row = {0xFF0000, 0x000000, 0x00FF00};
	int width = 0, height = 0;
	// Three columns in blocks of 2 give two, the last block being one column wide. The black pixel
	// is left out of the average; otherwise the red would come out halved.
	EXPECT_EQ(Canvas::DownscaleByFactor(row.data(), 3, 1, width, height, 2), (std::vector<Pixel>{0xFF0000, 0x00FF00}));
	EXPECT_EQ(width, 2);
	EXPECT_EQ(height, 1);

	const std::vector<Pixel> block = {0x100000, 0x300000, 0x000000, 0x200001};
	// Red is (0x10 + 0x30 + 0x20) / 3 = 0x20; the lone blue 1 divided by 3 truncates to 0.
	EXPECT_EQ(Canvas::DownscaleByFactor(block.data(), 2, 2, width, height, 2), (std::vector<Pixel>{0x200000}));
	const std::vector<Pixel> lone = {0xFF123456};
	EXPECT_EQ(Canvas::DownscaleByFactor(lone.data(), 1, 1, width, height, 3), (std::vector<Pixel>{0x123456}));
}

TEST(ImageScalingTest, ResizeWorksOutTheMissingSide)
{
	struct Case
	{
		int width, height;
		bool keepRatio;
		int expectedWidth, expectedHeight;
	};
	// The source is 200 × 100 and -1 asks for a side from the ratio. With the ratio kept, 300 ×
	// 100 is a box to fit into: the factors are 1.5 and 1, the smaller wins and the size stays 200
	// × 100.
	const Case cases[] = {
	    {100, -1, false, 100, 50},  {-1, 50, false, 100, 50},    {100, 100, true, 100, 50},
	    {300, 100, true, 200, 100}, {300, 100, false, 300, 100}, {-1, -1, true, 200, 100},
	};
	for (bool resample : {false, true})
		for (const Case &c : cases) {
			PixelImage image = Filled(200, 100, 0x204060);
			image.Resize(c.width, c.height, resample, c.keepRatio);
			EXPECT_EQ(image.Width(), c.expectedWidth) << c.width << " " << c.height << " " << resample;
			EXPECT_EQ(image.Height(), c.expectedHeight) << c.width << " " << c.height << " " << resample;
			EXPECT_EQ(image.At(c.expectedWidth - 1, c.expectedHeight - 1), 0x204060u);
		}

	PixelImage image = Filled(200, 100, 1);
	image.ResizeByFactor(true, 0.5f);
	EXPECT_EQ(image.Width(), 100);
	EXPECT_EQ(image.Height(), 50);
}

TEST(ImageScalingTest, ResizeToNothing)
{
	PixelImage resampled = Filled(200, 100, 7);
	// At width 0 the resampling way leaves the image alone, while the nearest-neighbour way below
	// takes on the empty size.
	resampled.Resize(0, 100, true, false);
	EXPECT_EQ(resampled.Width(), 200);
	EXPECT_EQ(resampled.Height(), 100);

	PixelImage nearest = Filled(200, 100, 7);
	nearest.Resize(0, 100, false, false);
	EXPECT_EQ(nearest.Width(), 0);
	EXPECT_EQ(nearest.Height(), 100);

	// An empty image has no ratio; it is left as it is.
	PixelImage empty(0, 0);
	empty.Resize(50, -1, true, true);
	empty.Resize(-1, 50, false, true);
	EXPECT_EQ(empty.Width(), 0);
	EXPECT_EQ(empty.Height(), 0);
}

TEST(ImageScalingTest, ALongThinStampStillGetsAThumbnail)
{
	// 100 / 1600 × 4 truncates to 0 rows; the thumbnail keeps at least one.
	for (bool resample : {true, false}) {
		PixelImage stamp = Filled(1600, 4, 0x808000);
		stamp.Resize(100, 100, resample, true);
		EXPECT_EQ(stamp.Width(), 100);
		EXPECT_EQ(stamp.Height(), 1);
		EXPECT_EQ(stamp.At(50, 0), 0x808000u);
	}
	PixelImage tall = Filled(4, 1600, 0x808000);
	// The missing width is 100 / 1600 × 4 = 0.25 and is raised to 1 as well, even without the
	// ratio flag.
	tall.Resize(-1, 100, true, false);
	EXPECT_EQ(tall.Width(), 1);
	EXPECT_EQ(tall.Height(), 100);
}
} // namespace
