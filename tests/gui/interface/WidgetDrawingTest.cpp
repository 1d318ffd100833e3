#include "graphics/Canvas.h"
#include "gui/interface/Label.h"
#include "gui/interface/ScreenWindowTest.h"
#include "gui/interface/Textbox.h"

#include <gtest/gtest.h>

// What the text widgets put on the screen.
namespace
{
class WidgetDrawingTest : public ScreenWindowTest
{
protected:
	Canvas canvas;

	void SetUp() override
	{
		ScreenWindowTest::SetUp();
		manager.DrawingCanvas = &canvas;
	}

	void Draw()
	{
		canvas.Clear();
		manager.Draw();
	}
	Pixel At(int x, int y) const { return canvas.Pixels()[x + y * WINDOWW]; }
	// Whether any pixel of the box has exactly this colour.
	bool Shows(Pixel colour, int x, int y, int width, int height) const
	{
		for (int row = y; row < y + height; row++)
			for (int column = x; column < x + width; column++)
				if (At(column, row) == colour)
					return true;
		return false;
	}
};
} // namespace

TEST_F(WidgetDrawingTest, ASelectionIsAWhiteBarBehindInvertedCharacters)
{
	auto *label = new ui::Label({10, 20}, {200, 16}, "abcde ghkno");
	window->AddComponent(label);
	label->SetText("abcde ghkno");
	Draw();
	const ui::Point text = label->GetScreenPosition() + label->TextPosition;
	EXPECT_FALSE(Shows(0xFFFFFF, text.X, text.Y - 1, 55, 1));

	window->FocusComponent(label);
	FakeHost::PressKey('a', 1, false, true, false);
	Draw();
	// The bar starts a row above the glyphs, which dim what they cover by one, and runs
	// the text's width.
	EXPECT_EQ(At(text.X, text.Y - 1), 0xFFFFFFu);
	EXPECT_EQ(At(text.X + 54, text.Y - 1), 0xFFFFFFu);
	EXPECT_NE(At(text.X + 55, text.Y - 1), 0xFFFFFFu);
	// Inverted glyphs: black strokes on the bar.
	EXPECT_TRUE(Shows(0x000000, text.X, text.Y, 25, 8));
}

TEST_F(WidgetDrawingTest, AnEmptyBoxShowsItsHintUntilFocusedThenTheCursor)
{
	auto *box = new ui::Textbox({10, 20}, {200, 17}, "", "Type here");
	window->AddComponent(box);
	Draw();
	const ui::Point text = box->GetScreenPosition() + box->TextPosition;
	// The hint at alpha 170 over black: 170 of 255 in each channel, less the blend's shift.
	const Pixel hint = PixelRGB(255 * 170 >> 8, 255 * 170 >> 8, 255 * 170 >> 8);
	EXPECT_TRUE(Shows(hint, text.X, text.Y, 60, 10));
	EXPECT_EQ(At(10, 20), PixelRGB(160, 160, 160));

	window->FocusComponent(box);
	Draw();
	EXPECT_FALSE(Shows(hint, text.X, text.Y, 60, 10));
	EXPECT_EQ(At(10, 20), 0xFFFFFFu);
	// The cursor runs from 2 above the text to 9 below its top.
	for (int y = text.Y - 2; y <= text.Y + 9; y++)
		EXPECT_EQ(At(text.X, y), 0xFFFFFFu) << y;
}

TEST_F(WidgetDrawingTest, ASelectionOverSeveralLinesBarsEachOfThem)
{
	auto *label = new ui::Label({10, 20}, {200, 60}, "");
	window->AddComponent(label);
	label->SetMultiline(true);
	label->SetText("abcde\nghkno\nabcde");
	Draw();
	// From the third character of the first line to the third of the last.
	const ui::Point text = label->GetScreenPosition() + label->TextPosition;
	FakeHost::MoveMouse(text.X + 11, text.Y + 3);
	manager.InputMouseDown(text.X + 11, text.Y + 3, 1);
	manager.InputMouseMove(text.X + 11, text.Y + 27);
	manager.InputMouseUp(text.X + 11, text.Y + 27, 1);
	Draw();

	// Bars start a row above each line; the widest line is 25 pixels.
	const int first = text.Y - 1, middle = first + 12, last = first + 24;
	for (auto [x, y, white] : {std::tuple{9, first, false},
	                           {10, first, true},
	                           {24, first, true},
	                           {25, first, false},
	                           {0, middle, true},
	                           {24, middle, true},
	                           {0, last, true},
	                           {9, last, true},
	                           {10, last, false}})
		EXPECT_EQ(At(text.X + x, y) == 0xFFFFFF, white) << x << "," << y - first;
}
