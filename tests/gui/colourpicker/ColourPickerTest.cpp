/*
 * Opens the colour picker on a given colour, drives it with key presses and mouse events, and
 * reads the outcome back from its text boxes, its hex label and its hue, saturation and value.
 * Mouse points are given relative to the hue × saturation box and shifted by the picker's own
 * position. The callback handed to the picker writes into a struct the fixture owns, so a report
 * can be checked after the picker has closed.
 */
#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "gui/colourpicker/ColourPickedCallback.h"
#include "gui/colourpicker/ColourPickerActivity.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
constexpr int KeyBackspace = 8;
constexpr int KeyTab = 9;
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;

// What the opener hears, kept by the test after the picker and its callback have gone.
struct Heard
{
	std::optional<ui::Colour> colour;
	bool callbackDeleted = false;
};

class RecordingCallback : public ColourPickedCallback
{
public:
	explicit RecordingCallback(Heard &heard) : heard(heard) {}
	~RecordingCallback() override { heard.callbackDeleted = true; }
	void ColourPicked(ui::Colour colour) override { heard.colour = colour; }

private:
	// Refers to the fixture's struct, which must outlive the callback because the destructor
	// writes to it too.
	Heard &heard;
};

class ColourPickerTest : public ::testing::Test
{
protected:
	ui::WindowManager &manager = ui::WindowManager::Instance();
	FakeHost host;
	Heard heard;
	ColourPickerActivity *picker = nullptr;

	void Open(ui::Colour colour) { picker = new ColourPickerActivity(colour, new RecordingCallback(heard)); }
	// The casts are unchecked and rest on the picker's component order: 0 to 3 are the red, green,
	// blue and alpha boxes, 4 is the hex label.
	ui::Textbox *Box(int index) const { return static_cast<ui::Textbox *>(picker->GetComponent(unsigned(index))); }
	std::string Hex() const { return static_cast<ui::Label *>(picker->GetComponent(4))->GetText(); }
	std::vector<std::string> Boxes() const
	{
		return {Box(0)->GetText(), Box(1)->GetText(), Box(2)->GetText(), Box(3)->GetText()};
	}
	// Screen position of a point given relative to the hue × saturation box's corner.
	ui::Point InBox(int xo, int yo) const { return picker->Position + ui::Point{5 + xo, 5 + yo}; }
	void Press(ui::Point at) { manager.InputMouseDown(at.X, at.Y, 1); }
	void MoveTo(ui::Point at) { manager.InputMouseMove(at.X, at.Y); }
	void Release(ui::Point at) { manager.InputMouseUp(at.X, at.Y, 1); }
	void ClickBox(int index)
	{
		const ui::Point at = picker->Position + Box(index)->Position + ui::Point{10, 8};
		FakeHost::Click(at.X, at.Y);
	}
	void Type(const std::string &keys)
	{
		for (char key : keys)
			FakeHost::PressKey(key, char16_t(key));
	}
	void Erase(int count)
	{
		for (int i = 0; i < count; i++)
			FakeHost::PressKey(KeyBackspace);
	}
};
} // namespace

TEST_F(ColourPickerTest, OpeningShowsTheColourInTheBoxesTheLabelAndTheMarkers)
{
	Open({255, 0, 0, 255});
	EXPECT_EQ(Boxes(), (std::vector<std::string>{"255", "0", "0", "255"}));
	EXPECT_EQ(Hex(), "0xFFFF0000");
	EXPECT_EQ(picker->GetHue(), 0);
	EXPECT_EQ(picker->GetSaturation(), 255);
	EXPECT_EQ(picker->GetValue(), 255);

	// The label puts alpha first although the call passes it last, so 1, 2, 3, 4 reads 04 01 02
	// 03.
	picker->UpdateTextboxes(1, 2, 3, 4);
	EXPECT_EQ(Hex(), "0x04010203");
}

TEST_F(ColourPickerTest, AGreyHasNeitherHueNorSaturation)
{
	Open({128, 128, 128, 255});
	EXPECT_EQ(picker->GetHue(), 0);
	EXPECT_EQ(picker->GetSaturation(), 0);
	EXPECT_EQ(picker->GetValue(), 128);
}

TEST_F(ColourPickerTest, TypedComponentsAreLimitedTo255AndAnEmptyBoxCountsAsZero)
{
	Open({255, 255, 255, 255});
	ClickBox(0);
	Erase(3);
	EXPECT_EQ(Box(0)->GetText(), "0");
	Type("300");
	EXPECT_EQ(Box(0)->GetText(), "255");
	ClickBox(1);
	Erase(3);
	EXPECT_EQ(Box(1)->GetText(), "0");
	// Red and blue at 255 with green at 0 lie halfway between blue at 240 degrees and red at 360,
	// hence hue 300.
	EXPECT_EQ(Hex(), "0xFFFF00FF");
	EXPECT_EQ(picker->GetHue(), 300) << "magenta";
}

TEST_F(ColourPickerTest, DraggingInTheBoxFollowsTheMouseWithinHueAndSaturationLimits)
{
	Open({0, 0, 255, 255});
	// The box has 256 columns for the hues 0 to 359, so its last column is the highest hue; its
	// top row is full saturation.
	Press(InBox(255, 0));
	EXPECT_EQ(picker->GetHue(), 359);
	EXPECT_EQ(picker->GetSaturation(), 255);
	MoveTo(InBox(-400, 500));
	EXPECT_EQ(picker->GetHue(), 0);
	EXPECT_EQ(picker->GetSaturation(), 0);
	EXPECT_EQ(Boxes(), (std::vector<std::string>{"255", "255", "255", "255"})) << "value 255, no saturation";
	MoveTo(InBox(100, -50));
	EXPECT_EQ(picker->GetSaturation(), 255);
	Release(InBox(100, -50));
	// Row 64 would give saturation 255 - 2 * 64 = 127 if the drag were still going.
	MoveTo(InBox(0, 64));
	EXPECT_EQ(picker->GetSaturation(), 255) << "the drag ended with the release";
}

TEST_F(ColourPickerTest, TheRowJustBelowTheBoxCountsAsSaturationZero)
{
	Open({255, 0, 0, 255});
	// Saturation falls by 2 a row, so row 128 works out at 255 - 256 = -1 and has to end at 0.
	Press(InBox(10, 128));
	EXPECT_EQ(picker->GetSaturation(), 0);
}

TEST_F(ColourPickerTest, PressingTheStripsLeftEndMakesTheColourBlack)
{
	Open({255, 0, 0, 255});
	Press(InBox(0, 132));
	Release(InBox(0, 132));
	EXPECT_EQ(picker->GetValue(), 0);
	EXPECT_EQ(Boxes(), (std::vector<std::string>{"0", "0", "0", "255"}));
}

TEST_F(ColourPickerTest, OnlyPressesWithinTheBoxAndTheStripStartADrag)
{
	struct Case
	{
		// The press relative to the box's corner, then what the picker must show. On row 20
		// saturation is 255 - 2 * 20 = 215; on the strip the column is the value, so column 100
		// gives 100.
		int xo, yo;
		int saturation, value;
	};
	// Opened on red: saturation and value 255 until a press takes hold.
	const Case cases[] = {
	    {255, 20, 215, 255},  // the box's last column
	    {256, 20, 255, 255},  // right of the box
	    {-1, 20, 255, 255},   // left of the box
	    {100, 130, 255, 255}, // the gap between box and strip
	    {100, 142, 255, 100}, // the row just below the strip counts as the strip
	    {100, 143, 255, 255}, // below that
	    {256, 135, 255, 255}, // right of the strip
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << "press at " << c.xo << ", " << c.yo);
		Open({255, 0, 0, 255});
		Press(InBox(c.xo, c.yo));
		EXPECT_EQ(picker->GetSaturation(), c.saturation);
		EXPECT_EQ(picker->GetValue(), c.value);
		Release(InBox(c.xo, c.yo));
		// Closes this case's picker, so that the next case starts afresh on red.
		FakeHost::PressKey(KeyEscape);
	}
}

TEST_F(ColourPickerTest, TheReleaseMovesTheMarkersButNotTheBoxes)
{
	Open({255, 0, 0, 255});
	Press(InBox(0, 132));
	// The press at column 0 turned the boxes to black; the release at column 200 sets the value
	// but writes no text.
	Release(InBox(200, 132));
	EXPECT_EQ(picker->GetValue(), 200);
	EXPECT_EQ(Box(0)->GetText(), "0") << "the boxes keep the colour of the press";
}

TEST_F(ColourPickerTest, DoneReportsTheTypedColourWithItsAlphaAndCloses)
{
	Open({10, 20, 30, 255});
	ClickBox(3);
	Erase(3);
	Type("128");
	FakeHost::PressKey(KeyReturn);
	ASSERT_TRUE(heard.colour);
	EXPECT_EQ(*heard.colour, (ui::Colour{10, 20, 30, 128}));
	EXPECT_FALSE(manager.IsOnScreen(picker));
	EXPECT_TRUE(heard.callbackDeleted);
}

TEST_F(ColourPickerTest, EscapeAndAPressOutsideCloseWithoutReporting)
{
	for (bool byEscape : {true, false}) {
		// Cleared for the second round, or callbackDeleted would still be true from the first.
		heard = {};
		Open({10, 20, 30, 255});
		if (byEscape)
			FakeHost::PressKey(KeyEscape);
		else
			FakeHost::Click(5, 5);
		EXPECT_FALSE(manager.IsOnScreen(picker));
		EXPECT_FALSE(heard.colour);
		EXPECT_TRUE(heard.callbackDeleted);
	}
}

TEST_F(ColourPickerTest, TabWalksTheFourBoxesSelectingEachAndDoesNothingWithoutFocus)
{
	Open({10, 20, 30, 40});
	ClickBox(3);
	FakeHost::PressKey(KeyTab);
	EXPECT_TRUE(picker->IsFocused(Box(0)));
	EXPECT_TRUE(Box(0)->HasSelection());
	FakeHost::PressKey(KeyTab);
	EXPECT_TRUE(picker->IsFocused(Box(1)));

	// A press in the hue × saturation box takes the focus away from the text boxes, and Tab then
	// leaves it with none.
	Press(InBox(50, 50));
	Release(InBox(50, 50));
	FakeHost::PressKey(KeyTab);
	EXPECT_EQ(picker->GetFocusedComponent(), nullptr);
}

// The box's corner shows hue 0 at full saturation, and the marker leaves it open; a
// translucent colour blends the window's black and the box over what lies behind.
TEST_F(ColourPickerTest, TheBoxIsDrawnBlendedWithTheAlphaAroundAnOpenMarker)
{
	Canvas canvas;
	manager.DrawingCanvas = &canvas;
	// At alpha 128 over white, the window's black leaves 255 * 127 >> 8 = 126. Red over that is
	// (255 * 128 + 126 * 127) >> 8 = 190, and green, which adds nothing, is 126 * 127 >> 8 = 62.
	for (auto [alpha, red, green] : {std::tuple{255, 255, 0}, {128, 190, 62}}) {
		Open({255, 0, 0, std::uint8_t(alpha)});
		canvas.FillRect(0, 0, WINDOWW, WINDOWH, 255, 255, 255, 255);
		picker->OnDraw();
		const ui::Point corner = InBox(0, 0);
		EXPECT_EQ(canvas.Pixels()[corner.Y * WINDOWW + corner.X], Pixel(red << 16 | green << 8 | green))
		    << "alpha " << alpha;
		picker->Exit();
		manager.Tick();
	}
	// The manager outlives this local canvas and must not keep a pointer to it.
	manager.DrawingCanvas = nullptr;
}
