#include "shell/ScreenComposer.h"

#include "common/Geometry.h"
#include "common/WorkerPool.h"

#include <gtest/gtest.h>
#include <vector>

namespace
{
class ScreenComposerTest : public ::testing::Test
{
protected:
	std::vector<uint32_t> picture = std::vector<uint32_t>(WINDOWW * WINDOWH);

	void SetUp() override
	{
		for (size_t i = 0; i < picture.size(); i++)
			picture[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
	}

	uint32_t &At(int x, int y) { return picture[x + y * WINDOWW]; }

	static uint32_t Channel(uint32_t pixel, int shift) { return (pixel >> shift) & 0xFF; }
};

constexpr uint32_t padding = 0xDEADBEEF;
} // namespace

TEST_F(ScreenComposerTest, PlainOutputIsTheCanvasAsItIs)
{
	// The screen's rows are longer than the picture's; the rest of each row is not ours.
	const int pitch = WINDOWW + 3;
	std::vector<uint32_t> screen(size_t(pitch) * WINDOWH, padding);
	ComposeScreen(picture.data(), screen.data(), pitch, 1, 0, ScreenFormat{});
	for (int y = 0; y < WINDOWH; y++) {
		ASSERT_TRUE(
		    std::equal(picture.begin() + y * WINDOWW, picture.begin() + (y + 1) * WINDOWW, screen.begin() + y * pitch))
		    << "row " << y;
		ASSERT_EQ(screen[y * pitch + WINDOWW], padding);
	}
}

TEST_F(ScreenComposerTest, DoubleSizeTurnsEveryPixelIntoATwoByTwoBlock)
{
	const int pitch = 2 * WINDOWW;
	std::vector<uint32_t> screen(size_t(pitch) * 2 * WINDOWH, padding);
	ComposeScreen(picture.data(), screen.data(), pitch, 2, 0, ScreenFormat{});
	for (int y = 0; y < WINDOWH; y++)
		for (int x = 0; x < WINDOWW; x++)
			for (auto [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
				ASSERT_EQ(screen[(2 * y + dy) * pitch + 2 * x + dx], At(x, y)) << x << "," << y;
}

// Only what changed since the last frame is sent to the display, so composing tells
// which rows differ from what the screen held; at either size, on one thread or many,
// the screen ends up holding the whole picture.
TEST_F(ScreenComposerTest, ReportsTheRowsThatChanged)
{
	WorkerPool workers(3);
	for (int factor : {1, 2}) {
		for (WorkerPool *pool : {static_cast<WorkerPool *>(nullptr), &workers}) {
			const int pitch = WINDOWW * factor + 5;
			std::vector<uint32_t> screen(size_t(pitch) * WINDOWH * factor, padding);
			auto compose = [&] { return ComposeScreen(picture.data(), screen.data(), pitch, factor, 0, {}, pool); };
			auto spans = [](std::vector<RowSpan> list) {
				std::vector<std::pair<int, int>> pairs;
				for (RowSpan span : list)
					pairs.emplace_back(span.first, span.end);
				return pairs;
			};
			using Pairs = std::vector<std::pair<int, int>>;
			EXPECT_EQ(spans(compose()), (Pairs{{0, WINDOWH}})) << "factor " << factor;
			EXPECT_EQ(spans(compose()), Pairs{}) << "factor " << factor;
			At(0, 5) ^= 1;
			At(WINDOWW - 1, 6) ^= 0x10000;
			At(700, WINDOWH - 1) ^= 0x100;
			EXPECT_EQ(spans(compose()), (Pairs{{5, 7}, {WINDOWH - 1, WINDOWH}})) << "factor " << factor;
			// A screen row spoilt from outside counts as changed and is mended.
			screen[size_t(pitch) * (10 * factor + factor - 1) + 3] = padding;
			EXPECT_EQ(spans(compose()), (Pairs{{10, 11}})) << "factor " << factor;
			for (int y = 0; y < WINDOWH * factor; y++)
				for (int x = 0; x < WINDOWW * factor; x++)
					ASSERT_EQ(screen[size_t(y) * pitch + x], At(x / factor, y / factor)) << x << "," << y;
		}
	}
}

TEST_F(ScreenComposerTest, OtherPixelLayoutsGetEachChannelMovedAndCut)
{
	// A screen that keeps blue on top and stores five bits of red and blue, six of green.
	ScreenFormat format;
	format.native = false;
	format.redShift = 0;
	format.greenShift = 5;
	format.blueShift = 11;
	format.redLoss = 3;
	format.greenLoss = 2;
	format.blueLoss = 3;
	At(0, 0) = 0xFF8040;
	std::vector<uint32_t> screen(size_t(WINDOWW) * WINDOWH);
	ComposeScreen(picture.data(), screen.data(), WINDOWW, 1, 0, format);
	EXPECT_EQ(screen[0], (0xFFu >> 3) | (0x80u >> 2) << 5 | (0x40u >> 3) << 11);
}

TEST_F(ScreenComposerTest, WhiteThroughThe3DGlassesIsAlmostWhiteInTheRedAndCyanEyes)
{
	std::fill(picture.begin(), picture.end(), 0xFFFFFF);
	std::vector<uint32_t> screen(size_t(WINDOWW) * WINDOWH);
	ComposeScreen(picture.data(), screen.data(), WINDOWW, 1, 1, ScreenFormat{});
	// 255 x 0.3 + 255 x 0.69 = 252.45 for the eyes' own channels; green gets 0.3 only.
	EXPECT_EQ(screen[800 + 400 * WINDOWW], 0xFC4CFCu);
}

TEST_F(ScreenComposerTest, EachEyeLosesTheColumnsItsSampleCannotReach)
{
	std::fill(picture.begin(), picture.end(), 0xFFFFFF);
	std::vector<uint32_t> screen(size_t(WINDOWW) * WINDOWH);
	for (int depth : {5, -5}) {
		ComposeScreen(picture.data(), screen.data(), WINDOWW, 1, depth, ScreenFormat{});
		// With a positive depth red comes from five columns to the left and green and
		// blue from five to the right; a negative depth swaps the sides.
		const bool redLost = depth > 0;
		for (int x : {0, 4, 5, 1611, 1612, 1616}) {
			const uint32_t pixel = screen[x + 10 * WINDOWW];
			const bool nearLeft = x<5, nearRight = x> 1611;
			const bool noRed = redLost ? nearLeft : nearRight;
			const bool noCyan = redLost ? nearRight : nearLeft;
			EXPECT_EQ(Channel(pixel, 16) == 0, noRed) << "depth " << depth << " x " << x;
			EXPECT_EQ(Channel(pixel, 8) == 0, noCyan) << "depth " << depth << " x " << x;
			EXPECT_EQ(Channel(pixel, 0) == 0, noCyan) << "depth " << depth << " x " << x;
		}
	}
}

TEST_F(ScreenComposerTest, TheAnaglyphMixesEachEyeFromItsOwnSample)
{
	const uint32_t left = 0x102030, right = 0x405060;
	// red: min(0x20 + 0x30, 255) x 0.3 + 0x10 x 0.69; green: 0x50 x 0.3;
	// blue: min(0x50 + 0x40, 255) x 0.3 + 0x60 x 0.69.
	const uint32_t red = uint32_t(80 * 0.3f + 16 * 0.69f), green = uint32_t(80 * 0.3f),
	               blue = uint32_t(144 * 0.3f + 96 * 0.69f);
	EXPECT_EQ(AnaglyphPixel(&left, &right), red << 16 | green << 8 | blue);
	EXPECT_EQ(AnaglyphPixel(nullptr, nullptr), 0u);
}

TEST_F(ScreenComposerTest, TheArrowIsClippedAtTheWindowEdges)
{
	auto drawnAt = [&](int tipX, int tipY) {
		std::fill(picture.begin(), picture.end(), 0x123456);
		DrawArrow(picture.data(), tipX, tipY);
		std::vector<std::pair<int, int>> cells;
		for (int y = 0; y < WINDOWH; y++)
			for (int x = 0; x < WINDOWW; x++)
				if (At(x, y) != 0x123456)
					cells.emplace_back(x - tipX, y - tipY);
		return cells;
	};

	// Near the bottom right corner only the first 7 columns of the first 5 rows remain.
	for (auto [column, row] : drawnAt(1610, 935)) {
		EXPECT_LT(column, 7);
		EXPECT_LT(row, 5);
	}
	EXPECT_EQ(drawnAt(1610, 935).size(), 1u + 2 + 3 + 4 + 5);
	// Past the left edge the first three columns are lost.
	auto leftCut = drawnAt(-3, 0);
	EXPECT_FALSE(leftCut.empty());
	for (auto [column, row] : leftCut)
		EXPECT_GE(column, 3);

	// In the open the tip is white and the inside black.
	drawnAt(100, 100);
	EXPECT_EQ(At(100, 100), 0xFFFFFFFFu);
	EXPECT_EQ(At(101, 105), 0xFF000000u);
	EXPECT_EQ(At(110, 100), 0x123456u);
}
