/*
 * Exercises the slider, progress bar, copy button and spinner mostly by calling their event
 * handlers, Tick and Draw directly, without putting them in a window. Results are read from
 * getters, a list of reported values, the fake clipboard or the pixels of a canvas. Tests that
 * draw lend their canvas to the shared window manager and take it back before the canvas is
 * destroyed.
 */
#include "graphics/Canvas.h"
#include "gui/interface/CopyTextButton.h"
#include "gui/interface/Label.h"
#include "gui/interface/ProgressBar.h"
#include "gui/interface/Slider.h"
#include "gui/interface/Spinner.h"
#include "gui/interface/Style.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using ::testing::ElementsAre;

namespace
{
// Keeps the reported values in order, so a test sees both how often the slider reported and what.
// The list belongs to the test.
class CountingSliderAction : public ui::SliderAction
{
public:
	explicit CountingSliderAction(std::vector<int> &values) : values(values) {}
	void ValueChanged(ui::Slider *sender) override { values.push_back(sender->GetValue()); }

private:
	std::vector<int> &values;
};

TEST(Slider, ThePointerPicksTheValueAcrossTheTrack)
{
	const struct
	{
		int x, value;
	} cases[] = {{0, 0}, {3, 0}, {53, 5}, {103, 10}, {104, 10}, {200, 10}, {-50, 0}};
	for (auto c : cases) {
		ui::Slider slider({0, 0}, {106, 16}, 10);
		// Starts away from 0, so that an expected 0 shows the press did set the value.
		slider.SetValue(3);
		slider.OnMouseDownInside(c.x, 0, 1);
		EXPECT_EQ(slider.GetValue(), c.value) << "x " << c.x;
	}
}

TEST(Slider, ADragReportsOnlyChangesAndEndsOnAnyRelease)
{
	std::vector<int> values;
	ui::Slider slider({0, 0}, {106, 16}, 10);
	slider.SetActionCallback(new CountingSliderAction(values));
	slider.OnMouseDownInside(53, 0, 1);
	// One pixel on, the value is still 5, so nothing is reported.
	slider.OnMouseMoved(54, 0, 1, 0);
	slider.OnMouseMoved(300, 0, 246, 0);
	// The release comes far outside the slider and must still end the drag; otherwise the next
	// move would add a 0 to the list.
	slider.OnMouseUp(300, 0, 1);
	slider.OnMouseMoved(3, 0, -297, 0);
	EXPECT_THAT(values, ElementsAre(5, 10));
}

TEST(Slider, SettersKeepTheValueInRangeWithoutReporting)
{
	std::vector<int> values;
	ui::Slider slider({0, 0}, {106, 16}, 10);
	slider.SetActionCallback(new CountingSliderAction(values));
	slider.SetValue(99);
	EXPECT_EQ(slider.GetValue(), 10);
	// Fewer steps pull the value down with them, from 10 to 4. A negative count becomes 0, which
	// leaves 0 as the one possible value.
	slider.SetSteps(4);
	EXPECT_EQ(slider.GetValue(), 4);
	slider.SetSteps(-3);
	EXPECT_EQ(slider.GetSteps(), 0);
	EXPECT_EQ(slider.GetValue(), 0);
	EXPECT_TRUE(values.empty());
}

TEST(Slider, AGradientMadeForANarrowerSliderIsNotReadPastItsEnd)
{
	FakeHost host;
	Canvas canvas;
	canvas.Clear();
	ui::WindowManager::Instance().DrawingCanvas = &canvas;
	ui::Slider slider({0, 0}, {30, 20}, 10);
	// The order matters: the colours are set while the slider is 30 wide, and it is widened only
	// afterwards, so the table is shorter than the track being drawn.
	slider.SetColour({255, 0, 0, 255}, {0, 0, 255, 255});
	slider.Size.X = 300;
	slider.Draw({0, 0});
	// Column k of the track, drawn at x = k + 2, takes the table's entry k - 3.
	EXPECT_EQ(canvas.Pixels()[5 + WINDOWW * 5], PixelRGB(255, 0, 0));
	// This column lies past the end of the table, so the pixel stays as Clear left it.
	EXPECT_EQ(canvas.Pixels()[200 + WINDOWW * 5], 0u);
	ui::WindowManager::Instance().DrawingCanvas = nullptr;
}

TEST(ProgressBar, ProgressNeverExceedsAHundredButKeepsNegativeValues)
{
	ui::ProgressBar bar({0, 0}, {104, 20}, 150, "");
	EXPECT_EQ(bar.GetProgress(), 100);
	// A negative value other than Indeterminate is kept as it is, but draws no filling, as a test
	// below shows.
	bar.SetProgress(-5);
	EXPECT_EQ(bar.GetProgress(), -5);
	bar.SetProgress(ui::ProgressBar::Indeterminate);
	EXPECT_EQ(bar.GetProgress(), -1);
}

// Has a name of its own because googletest does not let plain TESTs and fixture tests share a
// suite name.
class ProgressBarDrawing : public ::testing::Test
{
protected:
	FakeHost host;
	Canvas canvas;
	ui::ProgressBar bar{{0, 0}, {104, 20}, 0, ""};

	void SetUp() override
	{
		canvas.Clear();
		ui::WindowManager::Instance().DrawingCanvas = &canvas;
	}
	void TearDown() override { ui::WindowManager::Instance().DrawingCanvas = nullptr; }
	// Which columns of the bar's middle row are filled, as runs of (first, width).
	std::vector<std::pair<int, int>> FilledRuns(int x0)
	{
		const ui::Colour fill = ui::StyleColour::WarningTitle;
		std::vector<std::pair<int, int>> runs;
		for (int x = 0; x < 104; x++) {
			const bool filled = canvas.Pixels()[x0 + x + WINDOWW * 10] == PixelRGB(fill.Red, fill.Green, fill.Blue);
			// A new run starts at the first filled column or after a gap. With columns 2 to 10
			// filled, the last run ends before 11, so a filled column 72 opens the next one.
			if (filled && (runs.empty() || runs.back().first + runs.back().second != x))
				runs.push_back({x, 0});
			if (filled)
				runs.back().second++;
		}
		return runs;
	}
};

TEST_F(ProgressBarDrawing, TheMovingBlockWrapsFromTheRightEndToTheLeft)
{
	bar.SetProgress(ui::ProgressBar::Indeterminate);
	for (int tick = 0; tick < 70; tick++)
		bar.Tick(1);
	bar.Draw({0, 0});
	// w = 100: the block starts at 2 + 70 and is cut at 31 pixels; 9 come back at the left.
	EXPECT_THAT(FilledRuns(0), ElementsAre(std::pair{2, 9}, std::pair{72, 31}));
}

TEST_F(ProgressBarDrawing, AKnownProgressFillsItsShareOfTheTrack)
{
	bar.SetProgress(25);
	bar.Draw({0, 0});
	EXPECT_THAT(FilledRuns(0), ElementsAre(std::pair{2, 25}));
	// Without clearing, the 25 columns filled before would still be there and hide the result.
	canvas.Clear();
	bar.SetProgress(-5);
	bar.Draw({0, 0});
	EXPECT_TRUE(FilledRuns(0).empty());
}

TEST(ProgressBar, TheBlockStartsOverRatherThanCarryingTheOvershoot)
{
	FakeHost host;
	Canvas canvas;
	canvas.Clear();
	ui::WindowManager::Instance().DrawingCanvas = &canvas;
	ui::ProgressBar bar({0, 0}, {104, 20}, -1, "");
	// Halves add up exactly in a float, so the block stands at 99.5 precisely before the last
	// tick.
	for (int tick = 0; tick < 199; tick++)
		bar.Tick(0.5f);
	bar.Tick(1);
	bar.Draw({0, 0});
	// 99.5 + 1 is past the end: the block is back at the left, whole.
	const ui::Colour fill = ui::StyleColour::WarningTitle;
	EXPECT_EQ(canvas.Pixels()[2 + WINDOWW * 10], PixelRGB(fill.Red, fill.Green, fill.Blue));
	// Columns 2 to 41 make up the 40 pixels of the block, and 42 is the first one after it.
	EXPECT_EQ(canvas.Pixels()[41 + WINDOWW * 10], PixelRGB(fill.Red, fill.Green, fill.Blue));
	EXPECT_EQ(canvas.Pixels()[42 + WINDOWW * 10], 0u);
	ui::WindowManager::Instance().DrawingCanvas = nullptr;
}

TEST(CopyTextButton, APressOfAnyButtonCopiesTheTextAndTurnsItGreenForGood)
{
	FakeHost host;
	ui::Label label({0, 0}, {100, 16}, "Click to copy");
	// The button works on the label through a pointer, so the label is declared first and
	// destroyed last.
	ui::CopyTextButton button({0, 20}, {60, 18}, "12345", &label);
	button.OnMouseEnter(1, 1);
	EXPECT_EQ(label.TextColour, ui::Colour(230, 230, 230, 255));
	button.OnMouseDownInside(1, 1, 3);
	EXPECT_EQ(host.clipboard, "12345");
	EXPECT_EQ(label.GetText(), "Copied!");
	// The label goes back to its resting colour when the pointer leaves, but the button's colours
	// checked below stay changed.
	button.OnMouseLeave(70, 1);
	EXPECT_EQ(label.TextColour, ui::Colour(150, 150, 150, 255));
	const ui::Colour copied(180, 230, 180, 255);
	for (ui::Colour colour : {button.Appearance.TextInactive, button.Appearance.TextHover,
	                          button.Appearance.BorderInactive, button.Appearance.BorderHover})
		EXPECT_EQ(colour, copied);
}

TEST(Spinner, TurnsAQuarterRadianEveryFourthTickWhateverTheFrameTime)
{
	ui::Spinner spinner({0, 0}, {20, 20});
	std::vector<float> angles;
	for (int tick = 1; tick <= 12; tick++) {
		// The time passed in differs at each call, from 3 to 36, yet the angle depends on the
		// number of calls alone.
		spinner.Tick(tick * 3.0f);
		angles.push_back(spinner.GetAngle());
	}
	EXPECT_THAT(angles, ElementsAre(0, 0, 0, 0.25f, 0.25f, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f, 0.75f));
}
} // namespace
