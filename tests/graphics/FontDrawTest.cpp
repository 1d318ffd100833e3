#include "graphics/Canvas.h"
#include "graphics/Font.h"
#include "graphics/FontSymbols.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{
using namespace std::string_literals;

// The channel value a cell of coverage level 0..3 gives when white is drawn over black at
// alpha 255: the blend rule with alpha 255 × level / 3, a store at full coverage.
constexpr int whiteOverBlack[4] = {0, 84, 169, 255};

struct Cell
{
	int column, row;
};

// A cell the glyph covers fully, wherever the art puts it.
Cell FullCell(unsigned char character)
{
	const Glyph glyph(character);
	for (int row = 0; row < fontGlyphRows; row++)
		for (int column = 0; column < glyph.Width(); column++)
			if (glyph.Level(column, row) == 3)
				return {column, row};
	ADD_FAILURE() << "glyph " << int(character) << " has no full cell";
	return {0, 0};
}

class FontDrawTest : public ::testing::Test
{
protected:
	void SetUp() override { canvas.Clear(); }

	Pixel &At(int x, int y) { return canvas.Pixels()[x + WINDOWW * y]; }

	void Fill(Pixel colour) { std::fill_n(canvas.Pixels(), WINDOWW * WINDOWH, colour); }

	// The colour of the full cell of a glyph drawn with its corner at (x, y).
	Pixel FullCellAt(unsigned char character, int x, int y)
	{
		const Cell cell = FullCell(character);
		return At(x + cell.column, y + cell.row);
	}

	Canvas canvas;
};

TEST_F(FontDrawTest, GlyphWritesEveryCellOfItsBoxByCoverage)
{
	const Glyph a('A');
	EXPECT_EQ(canvas.DrawGlyph(20, 30, 'A', 255, 255, 255, 255), 26);
	for (int row = 0; row < fontGlyphRows; row++)
		for (int column = 0; column < a.Width(); column++)
			EXPECT_EQ(At(20 + column, 30 + row), Pixel(0x010101 * whiteOverBlack[a.Level(column, row)]))
			    << column << ", " << row;

	// Over white every cell is blended, the empty ones at alpha 0, which darkens them by one.
	Fill(0xFFFFFF);
	canvas.DrawGlyph(20, 30, 'A', 255, 255, 255, 255);
	for (int row = 0; row < fontGlyphRows; row++)
		for (int column = 0; column < a.Width(); column++)
			EXPECT_EQ(At(20 + column, 30 + row), a.Level(column, row) == 3 ? 0xFFFFFFu : 0xFEFEFEu);
	EXPECT_EQ(At(19, 30), 0xFFFFFFu);
	EXPECT_EQ(At(26, 30), 0xFFFFFFu);
	EXPECT_EQ(At(20, 40), 0xFFFFFFu);
}

TEST_F(FontDrawTest, GlyphIsClippedCellByCellAndStillAdvances)
{
	const Glyph m('M');
	EXPECT_EQ(canvas.DrawGlyph(-2, 5, 'M', 255, 255, 255, 255), -2 + m.Width());
	for (int row = 0; row < fontGlyphRows; row++)
		for (int column = 2; column < m.Width(); column++)
			EXPECT_EQ(At(column - 2, 5 + row), Pixel(0x010101 * whiteOverBlack[m.Level(column, row)]));
	// At the bottom right corner only the cells on the surface are written.
	EXPECT_EQ(canvas.DrawGlyph(WINDOWW - 3, WINDOWH - 4, 'M', 255, 255, 255, 255), WINDOWW - 3 + m.Width());
	EXPECT_EQ(canvas.DrawGlyph(-100, -100, 'M', 255, 255, 255, 255), -100 + m.Width());
}

TEST_F(FontDrawTest, GlyphsKeepToTheClipRectangle)
{
	Fill(0x808080);
	canvas.SetClipRect({12, 13, 3, 4});
	canvas.DrawGlyph(10, 10, 'M', 255, 255, 255, 255);
	canvas.AddGlyph(10, 10, 'M', 255, 255, 255, 255);
	canvas.SetClipRect({});
	for (int y = 0; y < 30; y++)
		for (int x = 0; x < 30; x++)
			if (x < 12 || x >= 15 || y < 13 || y >= 17) {
				ASSERT_EQ(At(x, y), 0x808080u) << x << ", " << y;
			}
	// Inside, every cell of the box is written; the blended empty cells darken by one.
	for (int y = 13; y < 17; y++)
		for (int x = 12; x < 15; x++)
			EXPECT_NE(At(x, y), 0x808080u) << x << ", " << y;
}

TEST_F(FontDrawTest, AddedGlyphSaturates)
{
	Fill(0x808080);
	canvas.AddGlyph(10, 10, 'A', 255, 255, 255, 255);
	EXPECT_EQ(FullCellAt('A', 10, 10), 0xFFFFFFu);
	// An empty cell adds nothing but, weighing the old colour by 255, still darkens it by one.
	EXPECT_EQ(At(10 + Glyph('A').Width() - 1, 10), 0x7F7F7Fu);
}

TEST_F(FontDrawTest, EscapesSetTheColourOfWhatFollows)
{
	struct Case
	{
		std::string text;
		Pixel colour;
	};
	const Case cases[] = {
	    {"A", 0xFFFFFF},
	    {"\x08rA", 0xFF0000},
	    {"\x08tA", PixelRGB(32, 170, 255)},
	    {"\x08?A", 0xFFFFFF}, // a letter naming no colour changes nothing
	    {"\x01"
	     "A",
	     0x000000},
	    {"\x01\x08rA", PixelRGB(0, 255, 255)}, // a preset under inversion comes out inverted
	    {"\x01\x08xA", 0xFFFFFF},              // and an unknown letter flips the colour back
	    {"\x01\x01"
	     "A",
	     0xFFFFFF},
	    {"\x0f\xc8\x64\x32"
	     "A",
	     PixelRGB(200, 100, 50)},
	    {"\x01\x0f\xc8\x64\x32"
	     "A",
	     PixelRGB(200, 100, 50)}, // given bytes are never inverted
	    {"\x0f\xc8\x64\x32\x0e"
	     "A",
	     0xFFFFFF},
	    {"\x0f\x01\x02\x03\x0f\x04\x05\x06\x0e"
	     "A",
	     PixelRGB(1, 2, 3)},
	    {"\x08r\x0f\x01\x02\x03\x0e"
	     "A",
	     0xFF0000},
	};
	for (const Case &c : cases) {
		canvas.Clear();
		canvas.DrawTextRun(10, 10, c.text, 255, 255, 255, 255);
		EXPECT_EQ(FullCellAt('A', 10, 10), c.colour) << testing::PrintToString(c.text);
	}
}

TEST_F(FontDrawTest, RestoreReturnsToTheColourBeforeTheLastGroup)
{
	canvas.DrawTextRun(10, 10,
	                   "\x0f\xc8\x64\x32"
	                   "A\x0e"
	                   "B",
	                   40, 50, 60, 255);
	EXPECT_EQ(FullCellAt('A', 10, 10), PixelRGB(200, 100, 50));
	EXPECT_EQ(FullCellAt('B', 10 + Canvas::GlyphWidth('A'), 10), PixelRGB(40, 50, 60));
}

TEST_F(FontDrawTest, TextAdvancesByGlyphWidthsAndBreaksLines)
{
	EXPECT_EQ(canvas.DrawTextRun(10, 10, "AB\nA", 255, 255, 255, 255), 10);
	EXPECT_EQ(FullCellAt('A', 10, 10), 0xFFFFFFu);
	EXPECT_EQ(FullCellAt('B', 16, 10), 0xFFFFFFu);
	EXPECT_EQ(FullCellAt('A', 10, 22), 0xFFFFFFu);
	// The escapes take no room when drawn: B follows A directly. Restoring leaves the
	// inversion on, so the red comes out inverted.
	canvas.Clear();
	canvas.DrawTextRun(10, 50,
	                   "A\x01\x0e\x08r"
	                   "B",
	                   255, 255, 255, 255);
	EXPECT_EQ(FullCellAt('B', 16, 50), 0x00FFFFu);
}

TEST_F(FontDrawTest, ATextStartingFarOffTheSurfaceShowsWhatReachesIt)
{
	auto picture = [this] { return std::vector<Pixel>(canvas.Pixels(), canvas.Pixels() + WINDOWW * WINDOWH); };
	// Lines from far above, and a line from far to the left, with a colour set where
	// nothing shows.
	canvas.DrawTextRun(10, 40, "AB", 255, 255, 255, 255);
	const std::vector<Pixel> near = picture();
	canvas.Clear();
	canvas.DrawTextRun(10, 40 - 1670 * fontLineHeight, std::string(1670, '\n') + "AB", 255, 255, 255, 255);
	EXPECT_TRUE(picture() == near);

	const int w = Canvas::GlyphWidth('W');
	canvas.Clear();
	canvas.DrawTextRun(-w * 2599, 10, "\x0f\xc8\x64\x32"s + std::string(2600, 'W'), 255, 255, 255, 255);
	EXPECT_EQ(FullCellAt('W', 0, 10), PixelRGB(200, 100, 50));
	EXPECT_EQ(FullCellAt('W', w, 10), 0u) << "nothing after the last glyph";
}

TEST_F(FontDrawTest, AZeroOrMissingEscapeByteEndsTheText)
{
	Fill(0x808080);
	for (const std::string &text : {"\x0f\xff\x00\x00"
	                                "A"s,
	                                "\x08"s, "\x0f\x10\x10"s, "\0A"s, ""s}) {
		canvas.DrawTextRun(10, 10, text, 255, 255, 255, 255);
		canvas.DrawText(10, 10, text, 255, 255, 255, 255);
		canvas.DrawOutlinedText(10, 10, text, 255, 255, 255, 255);
	}
	for (int y = 0; y < 40; y++)
		for (int x = 0; x < 40; x++)
			ASSERT_EQ(At(x, y), 0x808080u) << x << ", " << y;
}

TEST_F(FontDrawTest, DrawTextGivesZeroForAnEmptyText)
{
	EXPECT_EQ(canvas.DrawText(10, 10, "", 255, 255, 255, 255), 0);
	EXPECT_EQ(canvas.DrawText(10, 10, "A", 255, 255, 255, 255), 10);
	EXPECT_EQ(canvas.DrawText(10, 10, std::string("A"), 255, 255, 255, 255), 10);
}

TEST_F(FontDrawTest, OutlinedTextHasADarkShadowOnItsDiagonals)
{
	Fill(0xFFFFFF);
	canvas.DrawOutlinedText(10, 10, "\x08rA", 255, 255, 255, 255);
	EXPECT_EQ(FullCellAt('A', 10, 10), 0xFF0000u);
	// Around a full cell whose diagonal neighbour is empty, the shadow shows.
	const Glyph a('A');
	for (int row = 0; row + 1 < fontGlyphRows; row++)
		for (int column = 0; column + 1 < a.Width(); column++)
			if (a.Level(column, row) == 3 && a.Level(column + 1, row + 1) == 0) {
				const Pixel shadow = At(10 + column + 1, 10 + row + 1);
				EXPECT_LT(PixelGreen(shadow), 160) << column << ", " << row;
			}
}

TEST_F(FontDrawTest, UnknownIconsShowTheLetterT)
{
	Canvas expected;
	for (int icon : {0, 37, -1}) {
		canvas.Clear();
		expected.Clear();
		canvas.DrawIcon(40, 40, icon, 200, false);
		expected.DrawGlyph(40, 39, 't', 255, 255, 255, 200);
		ASSERT_TRUE(std::equal(canvas.Pixels(), canvas.Pixels() + WINDOWW * WINDOWH, expected.Pixels())) << icon;
	}
}

TEST_F(FontDrawTest, EveryIconDrawsASymbolOfItsOwn)
{
	// The region the icons are drawn in, as the unknown icon shows it.
	auto region = [this] {
		std::vector<Pixel> pixels;
		for (int y = 30; y < 60; y++)
			for (int x = 20; x < 60; x++)
				pixels.push_back(At(x, y));
		return pixels;
	};
	canvas.DrawIcon(40, 40, Icons::None, 255, false);
	const std::vector<Pixel> letterT = region();
	std::vector<std::vector<Pixel>> seen;
	for (int icon = 1; icon <= Icons::Count; icon++) {
		canvas.Clear();
		canvas.DrawIcon(40, 40, icon, 255, false);
		const std::vector<Pixel> drawn = region();
		EXPECT_NE(drawn, letterT) << icon;
		EXPECT_EQ(std::find(seen.begin(), seen.end(), drawn), seen.end()) << icon << " looks like another icon";
		seen.push_back(drawn);
	}
}

TEST_F(FontDrawTest, IconsTakeTheirColourFromTheBackground)
{
	Fill(0xFFFFFF);
	canvas.DrawIcon(40, 40, Icons::Open, 255, true);
	EXPECT_EQ(FullCellAt(0x81, 40, 39), 0x000000u);
	canvas.DrawIcon(80, 40, Icons::Open, 255, false);
	EXPECT_EQ(FullCellAt(0x81, 80, 39), 0xFFFFFFu);
	// The mercury is drawn first; the outline's empty cells over it darken it by one.
	canvas.DrawIcon(120, 40, Icons::Heat, 255, false);
	EXPECT_EQ(FullCellAt(190, 123, 39), 0xFE0000u);
}

TEST_F(FontDrawTest, VoteIconWritesTheWordVote)
{
	Canvas expected;
	expected.Clear();
	canvas.DrawIcon(100, 50, Icons::VoteUp, 255, false);
	expected.DrawGlyph(89, 50, 203, 0, 187, 18, 255);
	expected.DrawText(102, 50, "Vote", 0, 187, 18, 255);
	EXPECT_TRUE(std::equal(canvas.Pixels(), canvas.Pixels() + WINDOWW * WINDOWH, expected.Pixels()));
}

// The three circles of the render options icon add up where they overlap on a dark
// background; on a light one each is blended over the last.
TEST_F(FontDrawTest, RenderOptionsCirclesAddOnlyOnDark)
{
	auto mixed = [this] {
		for (int y = 0; y < 60; y++)
			for (int x = 0; x < 60; x++)
				if (PixelRed(At(x, y)) > 200 && PixelBlue(At(x, y)) > 200)
					return true;
		return false;
	};
	canvas.DrawIcon(20, 20, Icons::RenderOptions, 255, false);
	EXPECT_TRUE(mixed());
	canvas.Clear();
	canvas.DrawIcon(20, 20, Icons::RenderOptions, 255, true);
	EXPECT_FALSE(mixed());
}

TEST(FontImageTest, SetGlyphStoresTheColourScaledByCoverage)
{
	PixelImage image(64, 64);
	std::fill_n(image.Pixels(), 64 * 64, 0x123456);
	EXPECT_EQ(image.SetGlyph(32, 32, 'x', 255, 255, 255, 255), 37);
	const Glyph x('x');
	constexpr int scaled[4] = {0, 84, 169, 254};
	for (int row = 0; row < fontGlyphRows; row++)
		for (int column = 0; column < 5; column++)
			EXPECT_EQ(image.At(32 + column, 32 + row), Pixel(0x010101 * scaled[x.Level(column, row)]));
	EXPECT_EQ(image.At(31, 32), 0x123456u);
	EXPECT_EQ(image.At(37, 32), 0x123456u);
	EXPECT_EQ(image.At(32, 42), 0x123456u);
}

TEST(FontImageTest, BlendAndAddFollowThePixelRulesInsideTheImage)
{
	PixelImage image(8, 8);
	std::fill_n(image.Pixels(), 64, 0x808080);
	// Drawn over the top left corner, so most of the glyph lies outside the image.
	EXPECT_EQ(image.BlendGlyph(-2, -3, 'M', 255, 255, 255, 255), 6);
	const Glyph m('M');
	for (int y = 0; y < 7; y++)
		for (int x = 0; x < 6; x++) {
			const int a = 255 * m.Level(x + 2, y + 3) / 3;
			const Pixel expected = a == 255 ? 0xFFFFFF : 0x010101 * ((255 * a + 128 * (255 - a)) >> 8);
			EXPECT_EQ(image.At(x, y), expected) << x << ", " << y;
		}
	EXPECT_EQ(image.At(6, 0), 0x808080u);
	EXPECT_EQ(image.At(0, 7), 0x808080u);

	std::fill_n(image.Pixels(), 64, 0x808080);
	EXPECT_EQ(image.AddGlyph(7, 7, 'A', 255, 255, 255, 255), 13);
	const int level = Glyph('A').Level(0, 0);
	const int added = std::min(255, (255 * (255 * level / 3) + 128 * 255) >> 8);
	EXPECT_EQ(image.At(7, 7), Pixel(0x010101 * added));
	EXPECT_EQ(image.At(6, 7), 0x808080u);
}
} // namespace
