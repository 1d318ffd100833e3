#include "simulation/Helpers.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace
{
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinite = std::numeric_limits<float>::infinity();
} // namespace

// Saves and scripts may put any float in a position or a field; what the conversions make of
// it decides whether a particle is found on the map or removed.
TEST(HelpersTest, ConversionsToIntSaturateAndKeepNanApart)
{
	const struct
	{
		double value;
		int saturated;
	} toInt[] = {
	    {0.0, 0},
	    {-0.9, 0},
	    {1.9, 1},
	    {-1.9, -1},
	    {2147483646.9, INT_MAX - 1},
	    {2147483647.0, INT_MAX},
	    {2147483647.9, INT_MAX},
	    {1e300, INT_MAX},
	    {-2147483647.9, INT_MIN + 1},
	    {-2147483648.0, INT_MIN},
	    {-2147483649.5, INT_MIN},
	    {-1e300, INT_MIN},
	    {double(infinite), INT_MAX},
	    {-double(infinite), INT_MIN},
	    {double(notANumber), 0},
	};
	for (auto [value, saturated] : toInt)
		EXPECT_EQ(SaturateToInt(value), saturated) << value;

	const struct
	{
		float position;
		int pixel;
	} toPixel[] = {
	    {0.0f, 0},
	    {0.49f, 0},
	    {0.5f, 1},
	    {0.49999997f, 0}, // a half added in float would round this up to 1
	    {-0.0f, 0},
	    {1e-40f, 0},
	    {-0.5f, 0},
	    {-0.49999997f, 0},
	    {-0.51f, 0},
	    {-1.5f, -1},
	    {-1.6f, -1},
	    {799.5f, 800},
	    {1599.4999f, 1599},
	    {1599.5f, 1600},
	    {2147483648.0f, INT_MAX},
	    {-2147483648.0f, INT_MIN + 1},
	    {-2147483904.0f, INT_MIN},
	    {1e10f, INT_MAX},
	    {-1e10f, INT_MIN},
	    {infinite, INT_MAX},
	    {-infinite, INT_MIN},
	    {notANumber, INT_MIN},
	    {-notANumber, INT_MIN},
	};
	// Without the saturation every position beyond the int range, on either side, is at INT_MIN.
	const auto outside = [](int pixel) { return pixel == INT_MAX ? INT_MIN : pixel; };
	for (auto [position, pixel] : toPixel) {
		EXPECT_EQ(PixelOf(position), pixel) << position;
		EXPECT_EQ(PixelOrOutside(position), outside(pixel)) << position;
	}
	// Falling matter rounds both coordinates of its destination at once, each as the one at a time rounds it.
	for (auto [x, pixelX] : toPixel)
		for (auto [y, pixelY] : toPixel) {
			const float point[2] = {x, y};
			const PixelPair pixels = PixelsOrOutside(point);
			EXPECT_EQ(pixels.x, outside(pixelX)) << x << ", " << y;
			EXPECT_EQ(pixels.y, outside(pixelY)) << x << ", " << y;
		}

	// Worked out at compile time the conversions take the other road to the same answers.
	static_assert(SaturateToInt(-1.9) == -1 && SaturateToInt(1e300) == INT_MAX &&
	              SaturateToInt(-2147483648.0) == INT_MIN);
	static_assert(PixelOf(0.5f) == 1 && PixelOf(-1.6f) == -1 && PixelOf(-2147483648.0f) == INT_MIN + 1);
}

// The map rebuild finds a particle's pixel with both coordinates at once; it must agree with rounding each on its own,
// and no position outside the world, however far, may wrap onto a pixel inside it.
TEST(HelpersTest, PixelIndexAgreesWithThePixelOfEachCoordinate)
{
	struct Point
	{
		float x, y;
	};
	const float coordinates[] = {0.0f,      -0.5f,     -0.51f,     0.49999997f, 1e-40f,        1.5f,           898.5f,
	                             899.4999f, 899.5f,    1599.4999f, 1599.5f,     -1.6f,         32767.0f,       32768.0f,
	                             65536.0f,  65541.0f,  98304.0f,   -65536.0f,   -65535.0f,     1e10f,          -1e10f,
	                             infinite,  -infinite, notANumber, -notANumber, 2147483648.0f, -2147483904.0f, 900.0f,
	                             1600.0f,   -31168.0f, -31169.0f,  -32767.0f,   -0.0f,         -0.49999997f};
	const PixelPlacing placing = PixelPlacing::Make();
	for (float x : coordinates)
		for (float y : coordinates) {
			const int px = PixelOf(x), py = PixelOf(y);
			const int expected = InWorld(px, py) ? py * XRES + px : -1;
			EXPECT_EQ(PixelIndexOf(Point{x, y}, placing), expected) << x << ", " << y;
		}
}

// The index is rounded in single precision; around every half pixel and every whole one from just outside the
// world to just beyond it, where a sum in single precision could round across a pixel's edge, each float must land
// where the sum in double precision puts it.
TEST(HelpersTest, PixelIndexRoundsEachFloatNearAPixelsEdgeAsDoublePrecisionDoes)
{
	struct Point
	{
		float x, y;
	};
	const PixelPlacing placing = PixelPlacing::Make();
	constexpr int ulps = 40;
	int mismatches = 0;
	for (int edge = -6; edge <= 2 * XRES + 6; edge++) {
		float value = float(edge) / 2.0f;
		for (int k = 0; k < ulps; k++)
			value = std::nextafter(value, -infinite);
		for (int k = 0; k < 2 * ulps; k++, value = std::nextafter(value, infinite)) {
			const int pixel = PixelOf(value);
			for (const Point point : {Point{value, 7.0f}, Point{7.0f, value}}) {
				const int x = point.x == value ? pixel : 7, y = point.y == value ? pixel : 7;
				const std::ptrdiff_t expected = InWorld(x, y) ? std::ptrdiff_t(y) * XRES + x : -1;
				if (PixelIndexOf(point, placing) != expected && mismatches++ < 5)
					ADD_FAILURE() << "x " << point.x << ", y " << point.y;
			}
		}
	}
	EXPECT_EQ(mismatches, 0);
}

// The loop's scan of the eight pixels around a particle must read them in the order that every
// other neighbour scan uses, since heat sums its neighbours in that order.
TEST(HelpersTest, EntriesAroundFollowTheNeighbourOrder)
{
	static ParticleMap map{};
	for (int y = 0; y < 5; y++)
		for (int x = 0; x < 5; x++)
			map[10 + y][20 + x] = MapEntryFor(y * 5 + x + 1, 1);
	const std::array<MapEntry, 8> around = EntriesAround(map, 22, 12);
	for (int k = 0; k < 8; k++) {
		const auto [dx, dy] = Neighbours<1>[k];
		EXPECT_EQ(around[k], map[12 + dy][22 + dx]) << "neighbour " << k;
	}
}

// The loop tells an element how many of its eight neighbours are empty and how many are not of its own type;
// a map entry's slot bits must not count as its type.
TEST(HelpersTest, NeighbourCountsTellEmptyAndUnlikeNeighbours)
{
	constexpr int own = 14, other = 2;
	struct Case
	{
		std::array<MapEntry, 8> around;
		int empty, otherType;
	};
	const MapEntry mine = MapEntryFor(5, own), theirs = MapEntryFor(6, other);
	const MapEntry slotLikeType = MapEntryFor(own, other); // slot 14 of type 2
	for (const Case c : {Case{{}, 8, 8}, Case{{mine, mine, mine, mine, mine, mine, mine, mine}, 0, 0},
	                     Case{{mine, 0, theirs, mine, 0, slotLikeType, mine, theirs}, 2, 5},
	                     Case{{0, 0, 0, 0, mine, mine, mine, mine}, 4, 4}}) {
		EXPECT_EQ(EmptyAround(c.around), c.empty);
		EXPECT_EQ(UnlikeAround(c.around, own), c.otherType);
	}
}
