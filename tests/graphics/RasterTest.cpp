/*
 * Checks software drawing by comparing the exact set of pixels that calls leave behind. A test
 * draws on the fixture's canvas, then Changed scans the whole surface for pixels that differ from
 * a background, so a stray pixel counts as much as a missing one. Marks pile up, so the canvas is
 * cleared or filled between steps that must not mix. Ellipses are also held against PlainEllipse,
 * a slow reference that counts writes per pixel. Gradient tables are tested without a canvas.
 */
#include "graphics/Canvas.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <utility>
#include <vector>

namespace
{
using Points = std::set<std::pair<int, int>>;

// GoogleTest builds a new fixture for each test, so a clip rectangle or target set in one does not
// reach the next.
class RasterTest : public ::testing::Test
{
protected:
	void SetUp() override { canvas.Clear(); }

	// Rows lie WINDOWW pixels apart. There is no range check, so x and y must be inside the
	// window.
	Pixel &At(int x, int y) { return canvas.Pixels()[x + WINDOWW * y]; }

	void Fill(Pixel colour) { std::fill_n(canvas.Pixels(), WINDOWW * WINDOWH, colour); }

	// Every pixel that differs from the background.
	Points Changed(Pixel background = 0)
	{
		Points points;
		for (int y = 0; y < WINDOWH; y++)
			for (int x = 0; x < WINDOWW; x++)
				if (At(x, y) != background)
					points.insert({x, y});
		return points;
	}

	Canvas canvas;
};

TEST(PixelRuleTest, BlendAndAddFollowTheirWeights)
{
	struct Case
	{
		Pixel result;
		Pixel expected;
	};
	// Blending takes (alpha × colour + (255 - alpha) × old) >> 8 per channel: 128 × 255 = 32640
	// gives 127, or 0x7F. By that sum alpha 255 would give 254, yet it yields the full colour, so
	// it is a case of its own. Adding keeps the old pixel at weight 255 and stops at 255; its
	// alpha may exceed a byte, as 600 × 100 >> 8 = 234, or 0xEA, shows.
	const Case cases[] = {
	    {BlendedPixel(0x000000, 255, 255, 255, 128), 0x7F7F7F},
	    {BlendedPixel(0x000000, 255, 255, 255, 255), 0xFFFFFF},
	    {BlendedPixel(0x000000, 255, 255, 255, 254), 0xFDFDFD},
	    // The weights sum to 255 and the shift is 8: alpha 0 still darkens by one.
	    {BlendedPixel(0x808080, 255, 0, 10, 0), 0x7F7F7F},
	    {BlendedPixel(0x800000, 0, 0, 0, 0), 0x7F0000},
	    {AddedPixel(0x808080, 255, 255, 255, 255), 0xFFFFFF},
	    {AddedPixel(0x000000, 10, 10, 10, 0), 0x000000},
	    {AddedPixel(0x102030, 0, 0, 0, 0), 0x0F1F2F},
	    {AddedPixel(0x000000, 100, 0, 0, 600), 0xEA0000},
	    {ContrastPixel(0x000000), 0xC0C0C0},
	    {ContrastPixel(0xFFFFFF), 0x404040},
	    {ContrastPixel(0x005500), 0xC0C0C0}, // 3 × 85 = 255: dark
	    {ContrastPixel(0x00AB00), 0x404040}, // 3 × 171 = 513: light
	};
	for (const Case &c : cases)
		EXPECT_EQ(c.result, c.expected) << std::hex << c.expected;
}

TEST_F(RasterTest, PixelsOutsideTheSurfaceAreSkipped)
{
	// Without a range check x = WINDOWW on row 0 would land on the first pixel of row 1, since the
	// index is x + WINDOWW × y.
	for (auto [x, y] : {std::pair{-1, 0}, {WINDOWW, 0}, {0, WINDOWH}, {0, -1}, {-5, -5}}) {
		canvas.BlendPixel(x, y, 255, 255, 255, 255);
		canvas.AddPixel(x, y, 255, 255, 255, 255);
	}
	EXPECT_TRUE(Changed().empty());
	canvas.BlendPixel(WINDOWW - 1, WINDOWH - 1, 255, 0, 0, 255);
	EXPECT_EQ(At(WINDOWW - 1, WINDOWH - 1), 0xFF0000u);
	EXPECT_EQ(Changed().size(), 1u);
}

TEST_F(RasterTest, LinesGiveThePixelsOfTheirStepsEitherWay)
{
	// y grows by half a row per column. At x = 1 and x = 3 the exact y is 0.5 and 1.5, and both go
	// to the larger row from either end, so drawing the line backwards hits the same pixels.
	const Points expected{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
	canvas.DrawLine(0, 0, 4, 2, 255, 255, 255, 255);
	EXPECT_EQ(Changed(), expected);
	canvas.Clear();
	canvas.DrawLine(4, 2, 0, 0, 255, 255, 255, 255);
	EXPECT_EQ(Changed(), expected);

	canvas.Clear();
	canvas.DrawLine(7, 3, 7, 3, 255, 255, 255, 255);
	EXPECT_EQ(Changed(), (Points{{7, 3}}));

	canvas.Clear(); // steep: y is the major axis
	canvas.DrawLine(10, 10, 11, 14, 255, 255, 255, 255);
	EXPECT_EQ(Changed(), (Points{{10, 10}, {10, 11}, {11, 12}, {11, 13}, {11, 14}}));
}

TEST_F(RasterTest, ContrastPrimitivesKeepToTheWorld)
{
	// The line goes on to x = 1610, but contrast marks stop at XRES - 1, whereas BlendPixel
	// reaches the last column of the window.
	canvas.DrawContrastLine(1590, 10, 1610, 10);
	Points expected;
	for (int x = 1590; x < XRES; x++)
		expected.insert({x, 10});
	EXPECT_EQ(Changed(), expected);
	EXPECT_EQ(At(1595, 10), 0xC0C0C0u);

	canvas.Clear();
	std::vector<unsigned char> mask(4 * 4, 1);
	canvas.DrawContrastBitmap(mask.data(), XRES - 2, YRES - 2, 4, 4);
	EXPECT_EQ(Changed(),
	          (Points{{XRES - 2, YRES - 2}, {XRES - 1, YRES - 2}, {XRES - 2, YRES - 1}, {XRES - 1, YRES - 1}}));

	Fill(0xFFFFFF);
	canvas.DrawContrastRect(0, 0, 4, 3);
	// Outline cells are marked where the offsets add up to an even number; (1, 1) is even too but
	// lies inside.
	EXPECT_EQ(Changed(0xFFFFFF), (Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {3, 1}}));
	EXPECT_EQ(At(3, 1), 0x404040u);
}

TEST_F(RasterTest, ContrastRectMarksEachOutlinePixelAtMostOnce)
{
	// Flipping a pixel twice would give back the light grey; on black every mark must
	// read light, and the marked set must be exactly the even outline cells.
	for (auto [w, h] : {std::pair{5, 5}, {6, 4}, {1, 7}, {7, 1}, {2, 2}, {9, 6}}) {
		canvas.Clear();
		canvas.DrawContrastRect(100, 100, w, h);
		Points expected;
		for (int i = 0; i < w; i++)
			for (int j = 0; j < h; j++)
				if ((i == 0 || j == 0 || i == w - 1 || j == h - 1) && (i + j) % 2 == 0)
					expected.insert({100 + i, 100 + j});
		EXPECT_EQ(Changed(), expected) << w << " x " << h;
		for (auto [x, y] : expected)
			EXPECT_EQ(At(x, y), 0xC0C0C0u);
	}
}

TEST_F(RasterTest, RectanglesOutlineFillAndClear)
{
	canvas.DrawRect(10, 10, 4, 3, 255, 255, 255, 255);
	EXPECT_EQ(
	    Changed(),
	    (Points{{10, 10}, {11, 10}, {12, 10}, {13, 10}, {10, 12}, {11, 12}, {12, 12}, {13, 12}, {10, 11}, {13, 11}}));

	Fill(0x000000);
	// Top and bottom edge fall on the same row. The first blend gives 0x7F, the second (128 × 255
	// + 127 × 127) >> 8 = 190, or 0xBE.
	canvas.DrawRect(20, 20, 3, 1, 255, 255, 255, 128); // one row, blended twice
	EXPECT_EQ(At(21, 20), BlendedPixel(0x7F7F7F, 255, 255, 255, 128));

	canvas.Clear();
	canvas.FillRect(5, 5, 0, 10, 255, 255, 255, 255);
	canvas.FillRect(5, 5, 10, -1, 255, 255, 255, 255);
	EXPECT_TRUE(Changed().empty());
	canvas.FillRect(WINDOWW - 2, WINDOWH - 3, 10, 10, 1, 2, 3, 255);
	EXPECT_EQ(Changed().size(), 6u);
	EXPECT_EQ(At(WINDOWW - 1, WINDOWH - 1), 0x010203u);

	Fill(0xFFFFFF);
	// ClearRect leaves its first row and column alone: from 10 with size 5 it clears 11 to 14.
	// Covering the whole surface therefore takes a start before 0, as in the last call.
	canvas.ClearRect(10, 10, 5, 5);
	Points cleared;
	for (int x = 11; x <= 14; x++)
		for (int y = 11; y <= 14; y++)
			cleared.insert({x, y});
	EXPECT_EQ(Changed(0xFFFFFF), cleared);
	canvas.ClearRect(-10, -10, WINDOWW + 20, WINDOWH + 20);
	EXPECT_TRUE(Changed().empty());
}

TEST_F(RasterTest, FilledRowsFollowThePixelRuleOnAnyBackground)
{
	const Pixel backgrounds[] = {0x000000, 0xFFFFFF, 0x808080, 0x01FE7F, 0xFF0000, 0x00FF00, 0x0000FF, 0x123456};
	for (int alpha : {0, 1, 77, 128, 254}) {
		for (int i = 0; i < 8; i++)
			At(i, 0) = backgrounds[i];
		canvas.FillRect(0, 0, 8, 1, 255, 3, 200, alpha);
		for (int i = 0; i < 8; i++)
			EXPECT_EQ(At(i, 0), BlendedPixel(backgrounds[i], 255, 3, 200, alpha)) << alpha << " " << i;
	}
}

// Large fills blend several pixels at a time and share their rows among threads; every
// pixel still follows the rule, whatever its neighbours, the run's start and length, or
// a top byte that blending clears.
TEST_F(RasterTest, LargeFillsFollowThePixelRuleEverywhere)
{
	std::vector<Pixel> background(size_t(WINDOWW) * WINDOWH);
	std::uint32_t state = 12345;
	for (Pixel &pixel : background) {
		state = state * 1103515245u + 12345u;
		// The full 32 bits are kept, so top bytes vary: blending has to clear them inside the
		// rectangle, and pixels outside have to keep them.
		pixel = state;
	}
	struct Case
	{
		int x, y, width, height, red, green, blue, alpha;
	};
	// The rectangles include odd and negative starts, an odd width and a very short run. One uses
	// colours of 300 and -4, for which the result has to equal what BlendedPixel makes of them.
	const Case cases[] = {
	    {0, 0, WINDOWW, WINDOWH, 0, 0, 0, 102},    {3, 1, 1001, 700, 255, 3, 200, 1},
	    {-7, 40, 1500, 300, 17, 255, 0, 254},      {5, 5, 6, 2, 90, 80, 70, 128},
	    {0, 0, WINDOWW, WINDOWH, 300, -4, 20, 60},
	};
	for (const Case &c : cases) {
		std::copy(background.begin(), background.end(), canvas.Pixels());
		canvas.FillRect(c.x, c.y, c.width, c.height, c.red, c.green, c.blue, c.alpha);
		int wrong = 0;
		for (int y = 0; y < WINDOWH; y++)
			for (int x = 0; x < WINDOWW; x++) {
				const Pixel old = background[size_t(x + WINDOWW * y)];
				const bool inside = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
				wrong += At(x, y) != (inside ? BlendedPixel(old, c.red, c.green, c.blue, c.alpha) : old);
			}
		EXPECT_EQ(wrong, 0) << c.x << "," << c.y << " " << c.width << "x" << c.height << " alpha " << c.alpha;
	}
}

TEST_F(RasterTest, EllipsesDegenerateToSegments)
{
	canvas.DrawEllipse(50, 50, 0, 0, 255, 255, 255, 255);
	EXPECT_EQ(Changed(), (Points{{50, 50}}));
	canvas.Clear();
	canvas.DrawEllipse(50, 50, 2, 0, 255, 255, 255, 255);
	EXPECT_EQ(Changed(), (Points{{48, 50}, {49, 50}, {50, 50}, {51, 50}, {52, 50}}));
	canvas.Clear();
	canvas.FillEllipse(50, 50, 0, 2, 255, 255, 255, 255);
	EXPECT_EQ(Changed(), (Points{{50, 48}, {50, 49}, {50, 50}, {50, 51}, {50, 52}}));
	canvas.Clear();
	// A negative radius draws nothing, even beside a positive or zero one.
	canvas.DrawEllipse(50, 50, -1, 3, 255, 255, 255, 255);
	canvas.DrawEllipse(50, 50, 0, -1, 255, 255, 255, 255);
	EXPECT_TRUE(Changed().empty());
}

TEST_F(RasterTest, SmallEllipsesGiveTheirColumnsExtents)
{
	// rx = 3, ry = 2: the columns at distance 3, 2, 1, 0 reach up to 0, 1, 1 and 2.
	auto around = [](std::initializer_list<std::pair<int, int>> offsets) {
		Points points;
		for (auto [dx, dy] : offsets)
			points.insert({50 + dx, 50 + dy});
		return points;
	};
	// Each column runs from the extent of its outer neighbour to its own, which keeps the outline
	// joined: rows 0 to 1 at distance 2, only 1 at distance 1, 1 to 2 at distance 0. So the centre
	// and the cells beside it stay open here and are filled below.
	canvas.DrawEllipse(50, 50, 3, 2, 255, 255, 255, 255);
	EXPECT_EQ(Changed(), around({{-3, 0},
	                             {3, 0},
	                             {-2, 0},
	                             {2, 0},
	                             {-2, -1},
	                             {2, -1},
	                             {-2, 1},
	                             {2, 1},
	                             {-1, -1},
	                             {1, -1},
	                             {-1, 1},
	                             {1, 1},
	                             {0, -1},
	                             {0, 1},
	                             {0, -2},
	                             {0, 2}}));
	canvas.Clear();
	canvas.FillEllipse(50, 50, 3, 2, 255, 255, 255, 255);
	EXPECT_EQ(Changed(), around({{-3, 0},
	                             {3, 0},
	                             {-2, -1},
	                             {-2, 0},
	                             {-2, 1},
	                             {2, -1},
	                             {2, 0},
	                             {2, 1},
	                             {-1, -1},
	                             {-1, 0},
	                             {-1, 1},
	                             {1, -1},
	                             {1, 0},
	                             {1, 1},
	                             {0, -2},
	                             {0, -1},
	                             {0, 0},
	                             {0, 1},
	                             {0, 2}}));
}

TEST_F(RasterTest, EllipseOutlineIsClosedSymmetricAndWrittenOnce)
{
	// At alpha 128 a pixel written twice would come out darker than 0x7F7F7F.
	Fill(0x000000);
	canvas.DrawEllipse(200, 200, 7, 4, 255, 255, 255, 128);
	const Points outline = Changed();
	for (auto [x, y] : outline) {
		EXPECT_EQ(At(x, y), 0x7F7F7Fu) << x << "," << y;
		EXPECT_TRUE(outline.count({400 - x, y}) && outline.count({x, 400 - y})) << x << "," << y;
		// Closed: every outline pixel has an outline neighbour on either side of it.
		int neighbours = 0;
		for (int dx = -1; dx <= 1; dx++)
			for (int dy = -1; dy <= 1; dy++)
				neighbours += (dx || dy) && outline.count({x + dx, y + dy});
		EXPECT_GE(neighbours, 2) << x << "," << y;
	}
	EXPECT_TRUE(outline.count({193, 200}) && outline.count({207, 200}));
	EXPECT_TRUE(outline.count({200, 196}) && outline.count({200, 204}));

	// The fill covers the outline's inside, and its widest row is 2 rx + 1.
	canvas.Clear();
	canvas.FillEllipse(200, 200, 7, 4, 255, 255, 255, 255);
	const Points filled = Changed();
	for (auto point : outline)
		EXPECT_TRUE(filled.count(point)) << point.first << "," << point.second;
	int row = 0;
	for (auto [x, y] : filled)
		row += y == 200;
	EXPECT_EQ(row, 15);
	EXPECT_FALSE(filled.count({200, 195}));
}

// How often each pixel of the surface is written by an ellipse drawn the plain way: every
// column from distance rx inwards, its extent grown one row at a time, whether or not it
// shows.
class PlainEllipse
{
public:
	// Only writes are counted, not colours. A negative rx makes the column loop run zero times, so
	// nothing is written.
	PlainEllipse(int x, int y, int rx, int ry, bool filled) : writes(std::size_t(WINDOWW) * WINDOWH, 0)
	{
		// A zero rx makes both sides of the comparison in Inside zero whatever the row, so the
		// growing loop below would not end; the segment is written directly.
		if (rx == 0) {
			for (std::int64_t v = -ry; v <= ry; v++)
				Write(x, y + v);
			return;
		}
		std::int64_t extent = 0;
		for (std::int64_t d = rx; d >= 0; d--) {
			// The extent only grows towards the centre, so it is carried over and not searched
			// afresh. For rx = 3, ry = 2 it goes 0, 1, 1, 2.
			const std::int64_t previous = extent;
			while (Inside(d, extent + 1, rx, ry))
				extent++;
			for (const int side : {-1, 1}) {
				// At distance 0 both sides are the same column, which must count once.
				if (d == 0 && side > 0)
					continue;
				const std::int64_t column = x + side * d;
				if (filled) {
					// Only the rows of the window, or a tall fill would take hours.
					const std::int64_t top = std::max<std::int64_t>(-extent, -y);
					const std::int64_t bottom = std::min<std::int64_t>(extent, WINDOWH - 1 - y);
					for (std::int64_t v = top; v <= bottom; v++)
						Write(column, y + v);
					continue;
				}
				// Starting at the previous extent joins this column to its outer neighbour. Row 0
				// is its own mirror, hence the check before the second write.
				for (std::int64_t v = previous; v <= extent; v++) {
					Write(column, y + v);
					if (v != 0)
						Write(column, y - v);
				}
			}
		}
	}

	// The picture it leaves when each write blends white at alpha 128 over black.
	std::vector<Pixel> Picture() const
	{
		// All writes blend the same white, so their number alone settles the colour: none leaves
		// black, one gives 0x7F7F7F, two give 0xBEBEBE.
		std::vector<Pixel> picture(writes.size(), 0);
		for (std::size_t i = 0; i < writes.size(); i++)
			for (int n = 0; n < writes[i]; n++)
				picture[i] = BlendedPixel(picture[i], 255, 255, 255, 128);
		return picture;
	}

private:
	// Tests (e / ry)² + (d / rx)² <= 1 without dividing. For rx = 3, ry = 2, d = 2, row 1 gives 9
	// + 16 = 25 <= 36 and is in; row 2 gives 52 and is out. Radii of a million make squares of
	// 10^24, past 64-bit integers but within a double's range.
	static bool Inside(std::int64_t d, std::int64_t e, int rx, int ry)
	{
		const double a = double(e) * rx, b = double(d) * ry, c = double(rx) * ry;
		return a * a + b * b <= c * c;
	}

	void Write(std::int64_t x, std::int64_t y)
	{
		if (x >= 0 && x < WINDOWW && y >= 0 && y < WINDOWH)
			writes[std::size_t(x + WINDOWW * y)]++;
	}

	std::vector<int> writes;
};

TEST_F(RasterTest, AnEllipseShowsWhatThePlainAlgorithmDrawsWhateverItsSizeAndCentre)
{
	struct Case
	{
		int x, y, rx, ry;
	};
	// Some ends traced: -9500 + 10000 puts the right tip at x = 500, -29800 + 30000 the lowest
	// point at y = 200, and -999700 + 1000000 the edge of the huge circle at x = 300.
	const Case cases[] = {
	    {800, 450, 7, 4},
	    {-9500, 450, 10000, 10000},       // only the right end of the outline reaches in
	    {800, -29800, 30000, 30000},      // only the bottom
	    {20000, 300, 20500, 400},         // the left end of a flat one
	    {1610, 935, 40, 25},              // over the corner
	    {-3, 10, 5, 200},                 // tall, centred just off the left edge
	    {800, 450, 1000000, 3},           // wider than the window
	    {800, 450, 3, 1000000},           // taller than it
	    {-999700, 450, 1000000, 1000000}, // a huge circle whose edge crosses the window
	    {1000000, 1000000, 1001000, 1000800},
	    {0, 0, 0, 5},
	    {1616, 5, 7, 0},
	    {800, 450, -2, 3},
	};
	for (const Case &c : cases)
		for (const bool filled : {false, true}) {
			canvas.Clear();
			if (filled)
				canvas.FillEllipse(c.x, c.y, c.rx, c.ry, 255, 255, 255, 128);
			else
				canvas.DrawEllipse(c.x, c.y, c.rx, c.ry, 255, 255, 255, 128);
			const std::vector<Pixel> drawn(canvas.Pixels(), canvas.Pixels() + WINDOWW * WINDOWH);
			EXPECT_TRUE(drawn == PlainEllipse(c.x, c.y, c.rx, c.ry, filled).Picture())
			    << (filled ? "filled " : "outline ") << c.x << "," << c.y << " radii " << c.rx << "," << c.ry;
		}
}

TEST_F(RasterTest, AnEllipseKeepsToTheClipRectangle)
{
	canvas.SetClipRect({100, 100, 50, 40});
	// -99000 + 99120 = 120, so the right tip is at (120, 120), inside the clip rectangle, and the
	// pixel to its right must stay black.
	canvas.FillEllipse(-99000, 120, 99120, 99120, 255, 255, 255, 255);
	const Points drawn = Changed();
	ASSERT_FALSE(drawn.empty());
	for (auto [x, y] : drawn)
		EXPECT_TRUE(x >= 100 && x < 150 && y >= 100 && y < 140) << x << "," << y;
	EXPECT_TRUE(drawn.count({120, 120}) && !drawn.count({121, 120}));
}

TEST_F(RasterTest, AnyRadiusIsDrawnQuickly)
{
	// A walk over each column or row would take thousands of millions of steps and miss the limit.
	// Centre minus radius reaches -4000000000, which does not fit 32 bits either.
	const auto start = std::chrono::steady_clock::now();
	canvas.DrawEllipse(800, 450, 2000000000, 2000000000, 255, 255, 255, 255);
	// The right tip is at -2000000000 + 2000000000 = 0, on row 0, so (0, 0) is lit and (0, 1) is
	// not.
	canvas.FillEllipse(-2000000000, 0, 2000000000, 1, 255, 255, 255, 255);
	canvas.DrawEllipse(800, 450, 1000000, 2000000000, 255, 255, 255, 255);
	canvas.FillEllipse(1616, 2000000000, 3, 2000000000, 255, 255, 255, 255);
	EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
	EXPECT_EQ(At(0, 0), 0xFFFFFFu) << "the flat fill reaches the corner";
	EXPECT_EQ(At(0, 1), 0x000000u);
}

TEST_F(RasterTest, PixelArraysAreCutBelowAndLeftButNotRight)
{
	std::vector<Pixel> source(20 * 20);
	for (int i = 0; i < 400; i++)
		source[i] = 0xFF000000u | Pixel(i + 1); // the top byte survives a copy

	// This array reaches x = 1619 and leaves no pixel at all, whereas the ones past the bottom,
	// left or top are cut to the part that shows.
	canvas.DrawPixels(source.data(), 1600, 0, 20, 20, 255);
	EXPECT_TRUE(Changed().empty());

	canvas.DrawPixels(source.data(), 0, 930, 20, 20, 255);
	EXPECT_EQ(Changed().size(), 200u);
	EXPECT_EQ(At(0, 939), source[9 * 20]);

	canvas.Clear();
	canvas.DrawPixels(source.data(), -5, 0, 20, 20, 255);
	EXPECT_EQ(Changed().size(), 15u * 20u);
	EXPECT_EQ(At(0, 0), source[5]);
	EXPECT_EQ(At(14, 19), source[19 * 20 + 19]);

	canvas.Clear();
	canvas.DrawPixels(source.data(), 3, -18, 20, 20, 255);
	EXPECT_EQ(Changed().size(), 40u);
	EXPECT_EQ(At(3, 0), source[18 * 20]);
	canvas.Clear();
	canvas.DrawPixels(source.data(), -20, 0, 20, 20, 255);
	canvas.DrawPixels(source.data(), 0, -20, 20, 20, 255);
	canvas.DrawPixels(nullptr, 0, 0, 20, 20, 255);
	EXPECT_TRUE(Changed().empty());

	// Below full alpha each pixel is blended and the top byte is not copied.
	Fill(0x000000);
	const PixelImage white(std::vector<Pixel>(4, 0xFFFFFFFF), 2, 2);
	canvas.DrawImage(white, 10, 10, 128);
	EXPECT_EQ(At(11, 11), 0x7F7F7Fu);
	EXPECT_EQ(Changed().size(), 4u);
}

TEST_F(RasterTest, SpritesAddWithScaledAlpha)
{
	// Width, height, then red, green, blue and alpha for each pixel. The scaled alpha is
	// truncated: 255 × 0.5 = 127.5 becomes 127.
	const unsigned char sprite[] = {2, 1, 200, 0, 0, 255, 0, 100, 0, 100};
	canvas.DrawSprite(sprite, 5, 5, 0.5f);
	EXPECT_EQ(At(5, 5), AddedPixel(0, 200, 0, 0, 127));
	EXPECT_EQ(At(6, 5), AddedPixel(0, 0, 100, 0, 50));
	canvas.DrawSprite(sprite, WINDOWW - 1, 0, 1.0f);
	EXPECT_EQ(At(WINDOWW - 1, 0), AddedPixel(0, 200, 0, 0, 255));
	canvas.DrawSprite(nullptr, 0, 0, 1.0f);
	EXPECT_EQ(Changed().size(), 3u);
}

TEST_F(RasterTest, TheCanvasCanDrawIntoAnotherBufferAndCaptureItself)
{
	// The canvas gets only a bare pointer, so the buffer must have the window's size and live
	// until ResetTarget.
	std::vector<Pixel> buffer(WINDOWW * WINDOWH, 0);
	canvas.SetTarget(buffer.data());
	canvas.FillRect(0, 0, 2, 2, 255, 0, 0, 255);
	canvas.ResetTarget();
	canvas.BlendPixel(3, 3, 0, 255, 0, 255);
	EXPECT_EQ(buffer[0], 0xFF0000u);
	EXPECT_EQ(buffer[3 + 3 * WINDOWW], 0u);
	EXPECT_EQ(Changed(), (Points{{3, 3}}));

	const auto frame = canvas.CaptureFrame();
	ASSERT_EQ(frame->Width(), WINDOWW);
	ASSERT_EQ(frame->Height(), WINDOWH);
	EXPECT_EQ(frame->At(3, 3), 0x00FF00u);
	EXPECT_EQ(frame->At(0, 0), 0u);
}

TEST_F(RasterTest, DrawingKeepsToTheClipRectangle)
{
	canvas.SetClipRect({10, 20, 5, 4});
	canvas.FillRect(0, 0, WINDOWW, WINDOWH, 255, 255, 255, 255);
	Points inside;
	for (int x = 10; x < 15; x++)
		for (int y = 20; y < 24; y++)
			inside.insert({x, y});
	EXPECT_EQ(Changed(), inside);

	canvas.Clear();
	canvas.DrawLine(0, 21, 100, 21, 255, 255, 255, 255);
	canvas.BlendPixel(9, 20, 255, 255, 255, 255);
	const std::vector<Pixel> block(30 * 30, 0xFFFFFF);
	canvas.DrawPixels(block.data(), 0, 0, 30, 30, 128);
	EXPECT_EQ(Changed(), inside);
	// The line made this pixel white before the block was blended over it, so it ends at 254 and
	// not at 127, which proves that the line was drawn too.
	EXPECT_EQ(At(10, 21), BlendedPixel(0xFFFFFF, 255, 255, 255, 128));

	canvas.SetClipRect({-5, -5, 5000, 5000});
	const Raster::ClipRect whole = canvas.GetClipRect();
	EXPECT_EQ(whole.X, 0);
	EXPECT_EQ(whole.Y, 0);
	EXPECT_EQ(whole.Width, WINDOWW);
	EXPECT_EQ(whole.Height, WINDOWH);
}

TEST(GradientTableTest, RunsThroughSortedStops)
{
	// The stops are given in reverse; both arrays are sorted in place and together, so they cannot
	// be const.
	Pixel colours[] = {0xFF0000, 0x000000};
	float positions[] = {1.0f, 0.0f};
	const auto table = Canvas::BuildGradientTable(colours, positions, 2, 4);
	ASSERT_EQ(table.size(), 12u);
	// Entry i of 4 stands at i / 4, so red is 255 × i / 4 truncated: 63.75 becomes 63. The stop at
	// 1.0 itself is not reached.
	const int reds[] = {0, 63, 127, 191};
	for (int i = 0; i < 4; i++) {
		EXPECT_EQ(table[3 * i], reds[i]);
		EXPECT_EQ(table[3 * i + 1], 0);
		EXPECT_EQ(table[3 * i + 2], 0);
	}
	// The caller's stops come back sorted.
	EXPECT_EQ(positions[0], 0.0f);
	EXPECT_EQ(colours[1], 0xFF0000u);

	// Three stops: the middle one is reached half way.
	Pixel three[] = {0x000000, 0x0000FF, 0x00FF00};
	float at[] = {0.0f, 0.5f, 1.0f};
	// Entry 5 of 10 stands at 0.5, on the blue stop; entry 8 at 0.8 is 60 percent of the way to
	// green, about 153.
	const auto stops = Canvas::BuildGradientTable(three, at, 3, 10);
	EXPECT_EQ(stops[3 * 5 + 2], 255);
	EXPECT_EQ(stops[3 * 5 + 1], 0);
	EXPECT_GT(stops[3 * 8 + 1], 100);
}
} // namespace
