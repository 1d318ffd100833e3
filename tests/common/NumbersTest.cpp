/*
 * Fixes the exact results of the small number helpers, the 2 by 2 matrices and the colour
 * conversions. The expected values include the effects of cutting fractions off and of single
 * precision, so a change that rounds differently fails here even if it looks harmless.
 */
#include "common/Numbers.h"
#include "common/HsvColour.h"
#include "common/Matrix2.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace
{
TEST(NumbersTest, SignClampAndScale)
{
	EXPECT_EQ(SignOf(-0.5f), -1);
	EXPECT_EQ(SignOf(3.0f), 1);
	EXPECT_EQ(SignOf(0.0f), 0);
	EXPECT_EQ(SignOf(-0.0f), 0);
	// NaN is neither above nor below zero, so it counts as having no sign.
	EXPECT_EQ(SignOf(std::nanf("")), 0);

	EXPECT_EQ(ClampFloat(-3.0f, 0.0f, 9999.0f), 0.0f);
	EXPECT_EQ(ClampFloat(12000.0f, 0.0f, 9999.0f), 9999.0f);
	EXPECT_EQ(ClampFloat(295.15f, 0.0f, 9999.0f), 295.15f);

	// Half of 255 is 127.5 and the fraction is cut off, not rounded. Likewise 180 of 359 below
	// gives 127.86 and so 127.
	EXPECT_EQ(ScaleToByte(0.5f, 0, 1), 127);
	EXPECT_EQ(ScaleToByte(-1, 0, 1), 0);
	EXPECT_EQ(ScaleToByte(2, 0, 1), 255);
	EXPECT_EQ(ScaleToByte(1, 0, 1), 255);
	EXPECT_EQ(ScaleToByte(180, 0, 359), 127);
	// An empty range would mean dividing by zero; the answer is 0 instead.
	EXPECT_EQ(ScaleToByte(3, 3, 3), 0);
}

TEST(NumbersTest, MaskBytesRepeatsTheMaskByPeriod)
{
	unsigned char buffer[5] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
	const unsigned char mask[3] = {0x01, 0x02, 0x04};
	// The mask starts over after three bytes, so byte 4 takes mask[4 % 3], which is 0x02. On bytes
	// of 0xFF the AND shows the mask itself.
	MaskBytes(buffer, mask, 5, 3);
	const unsigned char expected[5] = {0x01, 0x02, 0x04, 0x01, 0x02};
	EXPECT_EQ(std::to_array(buffer), std::to_array(expected));
	// A period of 0 has no remainder to take, and the buffer must stay as it is.
	MaskBytes(buffer, mask, 5, 0);
	EXPECT_EQ(std::to_array(buffer), std::to_array(expected));
}

TEST(MatrixTest, TurnsFlipsAndMoves)
{
	const Matrix2 quarterTurn = MakeMatrix2(0, -1, 1, 0);
	// The rows are (0, -1) and (1, 0), so x is 0·1 - 1·0 = 0 and y is 1·1 + 0·0 = 1.
	const Vector2 turned = MultiplyMatrixVector(quarterTurn, MakeVector2(1, 0));
	EXPECT_EQ(turned.x, 0);
	EXPECT_EQ(turned.y, 1);

	// Four quarter turns are the identity; a flip twice too.
	Matrix2 m = MakeMatrix2(1, 0, 0, 1);
	for (int i = 0; i < 4; i++)
		m = MultiplyMatrices(m, quarterTurn);
	EXPECT_EQ(m.a, 1);
	EXPECT_EQ(m.b, 0);
	EXPECT_EQ(m.c, 0);
	EXPECT_EQ(m.d, 1);
	const Matrix2 flip = MakeMatrix2(-1, 0, 0, 1);
	const Matrix2 twice = MultiplyMatrices(flip, flip);
	EXPECT_EQ(twice.a, 1);
	EXPECT_EQ(twice.d, 1);

	// This product shows the order of the factors: a is 1·5 + 2·7 = 19, while the other order
	// would give 5·1 + 6·3 = 23.
	const Matrix2 product = MultiplyMatrices(MakeMatrix2(1, 2, 3, 4), MakeMatrix2(5, 6, 7, 8));
	EXPECT_EQ(product.a, 19);
	EXPECT_EQ(product.b, 22);
	EXPECT_EQ(product.c, 43);
	EXPECT_EQ(product.d, 50);

	const Vector2 moved = SubtractVectors(AddVectors(MakeVector2(1, 2), MakeVector2(10, 20)), MakeVector2(0, 1));
	EXPECT_EQ(moved.x, 11);
	EXPECT_EQ(moved.y, 21);
	EXPECT_EQ(ScaleVector(moved, 2).y, 42);
	EXPECT_EQ(ScaleMatrix(product, 0.5f).d, 25);
}

struct Rgb
{
	int red, green, blue;
	bool operator==(const Rgb &) const = default;
};

// The start colour fills the outputs beforehand, so a test can see when HsvToRgb leaves them
// unwritten.
Rgb FromHsv(int hue, int saturation, int value, Rgb start = {0, 0, 0})
{
	HsvToRgb(hue, saturation, value, &start.red, &start.green, &start.blue);
	return start;
}

TEST(HsvColourTest, HsvToRgbBySector)
{
	const std::pair<std::array<int, 3>, Rgb> cases[] = {
	    {{0, 255, 255}, {255, 0, 0}},
	    {{120, 255, 255}, {0, 255, 0}},
	    {{240, 255, 255}, {0, 0, 255}},
	    {{30, 255, 255}, {255, 127, 0}},
	    {{0, 0, 128}, {128, 128, 128}},
	    // 300 × (1/60) in single precision lies just past 5, so blue falls a hair short.
	    {{300, 255, 255}, {255, 0, 254}},
	};
	for (auto [hsv, rgb] : cases)
		EXPECT_EQ(FromHsv(hsv[0], hsv[1], hsv[2]), rgb) << hsv[0] << " " << hsv[1] << " " << hsv[2];
}

TEST(HsvColourTest, HueOf360RepeatsTheCallersColour)
{
	// No sector is written; only the grey part is added, which is 0 at full saturation.
	EXPECT_EQ(FromHsv(360, 255, 255, {12, 34, 56}), (Rgb{12, 34, 56}));
	// Hues past 360 aren't wrapped round: 400 doesn't act as 40.
	EXPECT_EQ(FromHsv(400, 255, 255, {1, 2, 3}), (Rgb{1, 2, 3}));
}

TEST(HsvColourTest, RgbToHsvAndBack)
{
	const std::pair<Rgb, std::array<int, 3>> cases[] = {
	    {{255, 128, 0}, {30, 255, 255}}, {{0, 0, 255}, {240, 255, 255}}, {{128, 128, 128}, {0, 0, 128}},
	    {{255, 0, 0}, {0, 255, 255}},    {{0, 255, 0}, {120, 255, 255}},
	};
	for (auto [rgb, expected] : cases) {
		std::array<int, 3> hsv{};
		RgbToHsv(rgb.red, rgb.green, rgb.blue, &hsv[0], &hsv[1], &hsv[2]);
		EXPECT_EQ(hsv, expected) << rgb.red << " " << rgb.green << " " << rgb.blue;
	}
	// The pure hues survive the round trip.
	for (int hue : {0, 60, 120, 180, 240, 300}) {
		// Only the hue is compared. For 300 the colour is (255, 0, 254), whose hue of about 300.2
		// still comes back as 300.
		const Rgb rgb = FromHsv(hue, 255, 255);
		std::array<int, 3> hsv{};
		RgbToHsv(rgb.red, rgb.green, rgb.blue, &hsv[0], &hsv[1], &hsv[2]);
		EXPECT_EQ(hsv[0], hue);
	}
}
} // namespace
