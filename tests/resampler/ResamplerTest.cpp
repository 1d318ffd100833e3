/*
 * Checks the resampler's filter table, its index mapping at the borders and the streaming of rows
 * through it. A resampler takes source rows one at a time through feed_line and hands back
 * destination rows through fetch_line, which gives null while none is ready. Most image tests go
 * through Scale, which alternates the two calls; the others drive the calls themselves to see when
 * rows appear, when input is refused and what the status then says. An Image is a list of rows, so
 * samples are read as image[y][x].
 */
#include "resampler/Resampler.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using Image = std::vector<std::vector<float>>;

Image Constant(int width, int height, float value)
{
	return Image(size_t(height), std::vector<float>(size_t(width), value));
}

// Feeds every row and collects every destination row, as the image scaler does.
Image Scale(const Image &source, int dstX, int dstY, const char *filter,
            Resampler::BoundaryOp op = Resampler::BOUNDARY_CLAMP)
{
	// The width is taken from the first row, so the source needs at least one row and all rows
	// must be equally long.
	const int srcX = int(source[0].size());
	const int srcY = int(source.size());
	// Equal bounds, here 0 and 0, leave the samples unclamped, so a filter's overshoot stays in
	// the result.
	Resampler resampler(srcX, srcY, dstX, dstY, op, 0.0f, 0.0f, filter);
	EXPECT_EQ(resampler.status(), Resampler::STATUS_OKAY) << filter;
	Image result;
	// Fetching after each fed row keeps few rows waiting inside the resampler. One fed row may
	// complete several destination rows when the image grows, or none when it shrinks, hence the
	// inner loop until null.
	for (const auto &row : source) {
		EXPECT_TRUE(resampler.feed_line(row.data()));
		while (const float *out = resampler.fetch_line())
			result.emplace_back(out, out + dstX);
	}
	return result;
}

TEST(ResamplerFilterTableTest, HoldsSixteenNamedKernels)
{
	EXPECT_EQ(Resampler::filter_count(), 16);
	const Resampler::FilterEntry *lanczos12 = Resampler::filter_entry(9);
	ASSERT_TRUE(lanczos12);
	EXPECT_STREQ(lanczos12->name, "lanczos12");
	EXPECT_EQ(lanczos12->support, 12.0f);
	EXPECT_FALSE(Resampler::filter_entry(16));
	EXPECT_FALSE(Resampler::filter_entry(-1));

	// The constructor reports an unknown name through status(), and the object then refuses rows.
	Resampler unknown(4, 4, 2, 2, Resampler::BOUNDARY_CLAMP, 0, 0, "sharpest");
	EXPECT_EQ(unknown.status(), Resampler::STATUS_BAD_FILTER_NAME);
	float row[4] = {};
	EXPECT_FALSE(unknown.feed_line(row));
}

TEST(ResamplerFilterTableTest, KernelsTakeTheirDefiningValues)
{
	struct Case
	{
		const char *name;
		float t;
		float expected;
	};
	// The box is half open: -0.5 counts and 0.5 does not, so a sample midway between two centres
	// is taken once. Several rows can be checked by their sum over whole offsets: mitchell gives
	// 8/9 + 2 · 1/18 = 1, bell 0.75 + 2 · 0.125 = 1.
	const Case cases[] = {
	    {"box", 0.0f, 1.0f},
	    {"box", -0.5f, 1.0f},
	    {"box", 0.5f, 0.0f},
	    {"tent", 0.25f, 0.75f},
	    {"bell", 0.0f, 0.75f},
	    {"bell", 1.0f, 0.125f},
	    {"b-spline", 0.0f, 2.0f / 3.0f},
	    {"b-spline", 1.0f, 1.0f / 6.0f},
	    {"mitchell", 0.0f, 8.0f / 9.0f},
	    {"mitchell", 1.0f, 1.0f / 18.0f},
	    {"catmullrom", 0.0f, 1.0f},
	    {"catmullrom", 1.0f, 0.0f},
	    {"catmullrom", 1.5f, -0.0625f},
	    {"quadratic_interp", 0.0f, 1.0f},
	    {"quadratic_interp", 1.0f, 0.0f},
	    {"quadratic_approx", 0.0f, 0.75f},
	    {"quadratic_approx", 1.0f, 0.125f},
	    {"quadratic_mix", 0.0f, 0.9f},
	    {"lanczos3", 0.0f, 1.0f},
	    {"lanczos3", 1.0f, 0.0f},
	    {"lanczos4", 2.0f, 0.0f},
	    {"lanczos6", 0.0f, 1.0f},
	    {"lanczos12", 0.0f, 1.0f},
	    {"lanczos3", 0.5f, 0.6079271f}, // sinc(1/2) · sinc(1/6)
	    {"blackman", 0.0f, 1.0f},
	    {"gaussian", 0.0f, 0.7978846f}, // sqrt(2/π)
	    {"kaiser", 0.0f, 1.0f},
	    {"kaiser", 1.0f, 0.0f},
	};
	for (const Case &c : cases) {
		const Resampler::FilterEntry *entry = nullptr;
		// A name missing from the table leaves entry null, which the assertion below catches
		// before the call through it.
		for (int row = 0; row < Resampler::filter_count(); row++)
			if (std::strcmp(Resampler::filter_entry(row)->name, c.name) == 0)
				entry = Resampler::filter_entry(row);
		ASSERT_TRUE(entry) << c.name;
		EXPECT_NEAR(entry->func(c.t), c.expected, 1e-5) << c.name << " at " << c.t;
	}
}

TEST(ResamplerFilterTableTest, EveryKernelIsSymmetricAndZeroOutsideItsSupport)
{
	for (int row = 0; row < Resampler::filter_count(); row++) {
		const Resampler::FilterEntry &entry = *Resampler::filter_entry(row);
		// Probed a little beyond the support, because a kernel may still be nonzero on the edge
		// itself, as the box is at -0.5.
		EXPECT_EQ(entry.func(entry.support + 0.01f), 0.0f) << entry.name;
		EXPECT_EQ(entry.func(-entry.support - 0.01f), 0.0f) << entry.name;
		EXPECT_GT(entry.func(0.0f), 0.5f) << entry.name;
		// Steps of 0.1 from 0.05 pass 0.45 and 0.55 but miss 0.5, where the half-open box is not
		// symmetric.
		for (float t = 0.05f; t < entry.support; t += 0.1f)
			EXPECT_FLOAT_EQ(entry.func(t), entry.func(-t)) << entry.name << " at " << t;
	}
}

TEST(ResamplerBoundaryTest, MapsIndicesBackInside)
{
	struct Case
	{
		Resampler::BoundaryOp op;
		int j;
		int expected;
	};
	// The length is 4, so valid indices are 0 to 3. Reflection treats the ends differently: -1
	// becomes 1, without repeating sample 0, while 4 becomes 3, repeating the last. An index too
	// far out for one reflection still ends inside: 9 mirrors to 2 · 4 - 1 - 9 = -2 and is
	// expected at 0. Wrapping handles several lengths below zero: -9 + 3 · 4 = 3.
	const Case cases[] = {
	    {Resampler::BOUNDARY_REFLECT, -1, 1}, {Resampler::BOUNDARY_REFLECT, 4, 3}, {Resampler::BOUNDARY_REFLECT, 9, 0},
	    {Resampler::BOUNDARY_REFLECT, -4, 3}, {Resampler::BOUNDARY_REFLECT, 2, 2}, {Resampler::BOUNDARY_WRAP, -1, 3},
	    {Resampler::BOUNDARY_WRAP, -9, 3},    {Resampler::BOUNDARY_WRAP, 5, 1},    {Resampler::BOUNDARY_CLAMP, -3, 0},
	    {Resampler::BOUNDARY_CLAMP, 7, 3},
	};
	for (const Case &c : cases)
		EXPECT_EQ(Resampler::boundary_index(c.j, 4, c.op), c.expected) << c.op << " " << c.j;
}

// Every kernel's weights sum to one, so a flat field stays flat whether the image grows or
// shrinks, and whichever pass runs first.
TEST(ResamplerTest, EveryFilterKeepsAFlatFieldFlat)
{
	// From a 7 x 5 source, these pairs grow one axis while shrinking the other, or shrink both.
	const std::pair<int, int> sizes[] = {{13, 3}, {3, 11}, {2, 2}, {40, 1}, {1, 40}};
	for (int row = 0; row < Resampler::filter_count(); row++) {
		const char *name = Resampler::filter_entry(row)->name;
		for (auto [dstX, dstY] : sizes) {
			const Image result = Scale(Constant(7, 5, 0.6f), dstX, dstY, name);
			// Without the row count, an empty result would pass the loops below unnoticed.
			ASSERT_EQ(result.size(), size_t(dstY)) << name;
			for (const auto &line : result)
				for (float sample : line)
					EXPECT_NEAR(sample, 0.6f, 1e-5f) << name << " to " << dstX << " x " << dstY;
		}
	}
}

TEST(ResamplerTest, NullFilterNameMeansLanczos4)
{
	Image ramp(6, std::vector<float>(9));
	for (int y = 0; y < 6; y++)
		for (int x = 0; x < 9; x++)
			ramp[y][x] = float((x * 3 + y * 5) % 7);
	const Image byDefault = Scale(ramp, 5, 4, nullptr);
	EXPECT_EQ(byDefault, Scale(ramp, 5, 4, "lanczos4"));
	// Shows that this image tells filters apart; otherwise the equality above would prove nothing.
	EXPECT_NE(byDefault, Scale(ramp, 5, 4, "box"));
}

TEST(ResamplerTest, BoxHalvingAveragesPairs)
{
	const Image source = {{0, 2, 4, 6}, {2, 4, 6, 8}};
	// Each result sample averages a 2 x 2 block: (0 + 2 + 2 + 4) / 4 = 2 and (4 + 6 + 6 + 8) / 4 =
	// 6.
	const Image result = Scale(source, 2, 1, "box");
	ASSERT_EQ(result.size(), 1u);
	EXPECT_NEAR(result[0][0], 2.0f, 1e-6f);
	EXPECT_NEAR(result[0][1], 6.0f, 1e-6f);
}

TEST(ResamplerTest, ClampsToTheSampleBoundsWhenGiven)
{
	// Lanczos rings past a hard edge; the bounds cut the overshoot.
	Image edge(1, std::vector<float>(8, 0.0f));
	for (int x = 4; x < 8; x++)
		edge[0][x] = 1.0f;
	Resampler free(8, 1, 32, 1, Resampler::BOUNDARY_CLAMP, 0, 0, "lanczos4");
	Resampler bounded(8, 1, 32, 1, Resampler::BOUNDARY_CLAMP, 0, 1, "lanczos4");
	ASSERT_TRUE(free.feed_line(edge[0].data()));
	ASSERT_TRUE(bounded.feed_line(edge[0].data()));
	const float *unclamped = free.fetch_line();
	const float *clamped = bounded.fetch_line();
	ASSERT_TRUE(unclamped && clamped);
	float low = 0, high = 0;
	for (int x = 0; x < 32; x++) {
		low = std::min(low, unclamped[x]);
		high = std::max(high, unclamped[x]);
		EXPECT_GE(clamped[x], 0.0f);
		EXPECT_LE(clamped[x], 1.0f);
	}
	// The free resampler must really overshoot on both sides, or the bounded one would pass
	// without clamping anything.
	EXPECT_LT(low, 0.0f);
	EXPECT_GT(high, 1.0f);
}

TEST(ResamplerTest, RowsComeOutWhenTheirSourcesHaveArrived)
{
	Resampler resampler(4, 8, 4, 2, Resampler::BOUNDARY_CLAMP, 0, 0, "box");
	const std::vector<float> row(4, 1.0f);
	EXPECT_FALSE(resampler.fetch_line());
	int fetched = 0;
	for (int y = 0; y < 8; y++) {
		ASSERT_TRUE(resampler.feed_line(row.data()));
		while (resampler.fetch_line())
			fetched++;
		// Each destination row covers four source rows, so the first appears after y = 3, (3 + 1)
		// / 4 = 1, and the second after y = 7.
		EXPECT_EQ(fetched, (y + 1) / 4) << "after row " << y;
	}
	EXPECT_FALSE(resampler.feed_line(row.data())); // all rows given
	EXPECT_FALSE(resampler.fetch_line());

	// Rewound, it produces the same image again.
	resampler.reset_state();
	// This time all rows go in before any fetch, so both finished rows have to wait inside and
	// come out in turn.
	for (int y = 0; y < 8; y++)
		ASSERT_TRUE(resampler.feed_line(row.data()));
	EXPECT_TRUE(resampler.fetch_line());
	EXPECT_TRUE(resampler.fetch_line());
	EXPECT_FALSE(resampler.fetch_line());
}

TEST(ResamplerTest, BorrowedListsGiveTheSameResult)
{
	Image source(5, std::vector<float>(6));
	for (int y = 0; y < 5; y++)
		for (int x = 0; x < 6; x++)
			source[y][x] = float(x * y) / 20.0f;
	Resampler lender(6, 5, 11, 9, Resampler::BOUNDARY_REFLECT, 0, 0, "mitchell");
	const Resampler::ContributorLists *x = nullptr;
	const Resampler::ContributorLists *y = nullptr;
	lender.contributor_lists(&x, &y);
	ASSERT_TRUE(x && y);
	EXPECT_EQ(x->lists.size(), 11u);
	EXPECT_EQ(y->lists.size(), 9u);
	// Sizes, boundary and filter match the lender's, as the lists depend on them. Declared after
	// the lender, the borrower is destroyed first.
	Resampler borrower(6, 5, 11, 9, Resampler::BOUNDARY_REFLECT, 0, 0, "mitchell", x, y);
	Image fromLender, fromBorrower;
	for (const auto &row : source) {
		ASSERT_TRUE(lender.feed_line(row.data()));
		ASSERT_TRUE(borrower.feed_line(row.data()));
		while (const float *out = lender.fetch_line())
			fromLender.emplace_back(out, out + 11);
		while (const float *out = borrower.fetch_line())
			fromBorrower.emplace_back(out, out + 11);
	}
	EXPECT_EQ(fromLender.size(), 9u);
	EXPECT_EQ(fromLender, fromBorrower);
}

// Source indices and contributor counts beyond 16 bits: a very wide row, and a row shrunk
// to one sample that every source sample contributes to.
TEST(ResamplerTest, LongRowsKeepTheirIndicesAndCounts)
{
	std::vector<float> wide(70000, 0.0f);
	for (size_t x = 65536; x < wide.size(); x++)
		wide[x] = 1.0f;
	// Each result sample covers 1000 source samples. The last starts at 69000, which cut to 16
	// bits would be 3464 and read zeros instead of ones.
	const Image shrunk = Scale(Image{wide}, 70, 1, "box");
	ASSERT_EQ(shrunk.size(), 1u);
	EXPECT_NEAR(shrunk[0][69], 1.0f, 1e-4f);
	EXPECT_NEAR(shrunk[0][0], 0.0f, 1e-4f);

	std::vector<float> ramp(100000);
	for (size_t x = 0; x < ramp.size(); x++)
		ramp[x] = x < 50000 ? 0.0f : 1.0f;
	// All 100000 samples contribute, half of them ones. A count cut to 16 bits would be 34464 and
	// reach only zeros.
	const Image one = Scale(Image{ramp}, 1, 1, "box");
	ASSERT_EQ(one.size(), 1u);
	EXPECT_NEAR(one[0][0], 0.5f, 1e-3f);
}

TEST(ResamplerTest, TooManyWaitingRowsFillTheScanBuffer)
{
	// One destination row needs all 20000 source rows, so they all wait for it.
	Resampler resampler(1, 20000, 1, 1, Resampler::BOUNDARY_CLAMP, 0, 0, "box");
	ASSERT_EQ(resampler.status(), Resampler::STATUS_OKAY);
	// The source is one sample wide, so the address of a single float serves as a row.
	const float sample = 1.0f;
	for (int y = 0; y < Resampler::MAX_BUFFERED_ROWS; y++)
		ASSERT_TRUE(resampler.feed_line(&sample)) << y;
	// The limit itself is accepted and the next row refused, although the image still expects
	// more; the status tells this refusal from a finished image.
	EXPECT_FALSE(resampler.feed_line(&sample));
	EXPECT_EQ(resampler.status(), Resampler::STATUS_SCAN_BUFFER_FULL);
}
} // namespace
