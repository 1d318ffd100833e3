#include "shell/FatalError.h"

#include "common/Geometry.h"
#include "graphics/Canvas.h"

#include <gtest/gtest.h>
#include <set>

namespace
{
class FatalErrorScreenTest : public ::testing::Test
{
protected:
	Canvas canvas;

	void SetUp() override { canvas.Clear(); }

	bool IsWhite(int x, int y) { return canvas.Pixels()[x + y * WINDOWW] == 0xFFFFFF; }

	std::set<int> RowsWithText()
	{
		std::set<int> rows;
		for (int y = 0; y < WINDOWH; y++)
			for (int x = 0; x < WINDOWW; x++)
				if (IsWhite(x, y))
					rows.insert(y);
		return rows;
	}

	// Every row with text lies in one of the lines starting at these rows, and each of
	// them holds some.
	void ExpectLinesAt(std::initializer_list<int> tops)
	{
		const std::set<int> rows = RowsWithText();
		for (int row : rows) {
			bool inALine = false;
			for (int top : tops)
				inALine = inALine || (row >= top && row < top + 10);
			EXPECT_TRUE(inALine) << "text in row " << row;
		}
		for (int top : tops)
			EXPECT_TRUE(rows.lower_bound(top) != rows.end() && *rows.lower_bound(top) < top + 10)
			    << "no text in the line at " << top;
	}
};
} // namespace

TEST_F(FatalErrorScreenTest, TheTextsStackDownFromAHundredAboveTheMiddle)
{
	DrawFatalErrorScreen(canvas, WINDOWW, WINDOWH, "Floating point exception", "https://quazelbox.example");
	// "ERROR", the details and the report's two lines, 4 pixels apart.
	ExpectLinesAt({370, 384, 398, 410});

	// The veil over the black picture.
	EXPECT_EQ(canvas.Pixels()[0], PixelRGB(17 * 210 >> 8, 114 * 210 >> 8, 169 * 210 >> 8));

	// The report text, the widest, is centred; the others start where it does.
	int left = WINDOWW, right = 0, titleLeft = WINDOWW;
	for (int x = 0; x < WINDOWW; x++)
		for (int y = 370; y < 420; y++)
			if (IsWhite(x, y)) {
				left = std::min(left, x);
				right = std::max(right, x);
				if (y < 380)
					titleLeft = std::min(titleLeft, x);
			}
	EXPECT_LE(std::abs(left - (WINDOWW - 1 - right)), 2);
	EXPECT_LE(titleLeft - left, 1);
}

TEST_F(FatalErrorScreenTest, WithoutAnAddressTheReportIsOneLine)
{
	DrawFatalErrorScreen(canvas, WINDOWW, WINDOWH, "", "");
	ExpectLinesAt({370, 384, 398});
}

TEST_F(FatalErrorScreenTest, DetailsOfSeveralLinesPushTheReportDown)
{
	DrawFatalErrorScreen(canvas, WINDOWW, WINDOWH, "first\nsecond", "");
	ExpectLinesAt({370, 384, 396, 410});
}
