/*
 * Drives labels in a window that covers the screen and checks selecting, copying, wrapping,
 * automatic height and the right-click menu. Mouse positions are worked out from character indices
 * and sent through the window manager, and results are read from the label or from the fake host's
 * clipboard. The labels are handed to the window and are not deleted by the tests.
 */
#include "gui/interface/Label.h"

#include "common/Geometry.h"
#include "gui/interface/ContextMenu.h"
#include "gui/interface/ScreenWindowTest.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gtest/gtest.h>

namespace
{
constexpr int keyA = 'a';
constexpr int keyC = 'c';
constexpr unsigned rightButton = 3;

// Every character of these texts is 5 pixels wide in the built-in font, so character i
// starts 5 i pixels into the text.
constexpr const char *evenText = "abcde ghkno";

class ExposedLabel : public ui::Label
{
public:
	using ui::Label::Label;
	// Lines holds the wrapped form of the text. GetText cannot stand in for it, since it still
	// returns the text as it was set.
	const std::string &WrappedLines() const { return Lines; }
};

class LabelTest : public ScreenWindowTest
{
protected:
	// The label is built empty and gets its text once it is in the window, so a first text takes
	// the same path through SetText as a later change.
	ExposedLabel *AddLabel(ui::Point position, ui::Point size, const std::string &text)
	{
		auto *label = new ExposedLabel(position, size, "");
		window->AddComponent(label);
		label->SetText(text);
		return label;
	}

	// A point on the screen just right of where character index starts.
	static ui::Point PointAt(const ui::Label &label, int index)
	{
		return label.GetScreenPosition() + label.TextPosition + ui::Point(5 * index + 1, 3);
	}

	// The press also gives the label the keyboard focus, so a Ctrl key sent after a drag reaches
	// it.
	void Drag(const ui::Label &label, int from, int to)
	{
		const ui::Point start = PointAt(label, from), end = PointAt(label, to);
		FakeHost::MoveMouse(start.X, start.Y);
		manager.InputMouseDown(start.X, start.Y, 1);
		manager.InputMouseMove(end.X, end.Y);
		manager.InputMouseUp(end.X, end.Y, 1);
	}

	// The character sent along is the letter's control code: 'a' gives 1 and 'c' gives 3. Ctrl is
	// the middle one of the three flags.
	void PressCtrl(int key) { FakeHost::PressKey(key, char16_t(key - 'a' + 1), false, true, false); }
};
} // namespace

TEST_F(LabelTest, DraggingEitherWayCopiesTheSameCharactersInTextOrder)
{
	ExposedLabel *label = AddLabel({10, 20}, {200, 16}, evenText);
	for (auto [from, to] : {std::pair{2, 8}, {8, 2}}) {
		host.clipboard.clear();
		// Both drags take characters 2 to 7; the one at the higher index stays out.
		Drag(*label, from, to);
		EXPECT_TRUE(label->HasSelection());
		PressCtrl(keyC);
		EXPECT_EQ(host.clipboard, "cde gh") << "from " << from << " to " << to;
	}
}

TEST_F(LabelTest, WithoutASelectionTheWholeTextIsCopiedWithoutColourEscapes)
{
	ExposedLabel *label = AddLabel({10, 20}, {200, 16}, "\x08owarm\x0E cold");
	window->FocusComponent(label);
	PressCtrl(keyC);
	EXPECT_EQ(host.clipboard, "warm cold");

	host.clipboard = "untouched";
	// Copying an empty text must leave the clipboard alone rather than clear it.
	label->SetText("");
	PressCtrl(keyC);
	EXPECT_EQ(host.clipboard, "untouched");

	// \x0F takes the three bytes after it along, so four bytes are dropped. The literal is split
	// because 'a' is a hex digit and would be read as part of \x30.
	label->SetText("\x0F\x10\x20\x30"
	               "all");
	PressCtrl(keyA);
	EXPECT_TRUE(label->HasSelection());
	PressCtrl(keyC);
	EXPECT_EQ(host.clipboard, "all");
}

TEST_F(LabelTest, WrapsAtSpacesAndBreaksWordsTooLongForALine)
{
	// The margins leave 50 pixels, ten characters, for the text.
	const ui::Point size(58, 16);
	struct Case
	{
		const char *text;
		const char *lines;
	};
	for (const Case &wrap : {
	         Case{"aaaa bbbb cccc dddd", "aaaa bbbb\ncccc dddd"},
	         // A word wider than the line loses the character at each break.
	         Case{"aaaaaaaaaaaaaaaaaaaa", "aaaaaaaaa\naaaaaaaaa\n"},
	         // After a line break the long word breaks, not the space before it.
	         Case{"aa bb\ncccccccccccccc", "aa bb\nccccccccc\ncccc"},
	     }) {
		ExposedLabel *label = AddLabel({0, 0}, size, wrap.text);
		label->SetMultiline(true);
		// In the second case 20 characters become 9 kept, 1 replaced, 9 kept and 1 replaced, so an
		// empty line ends the result. In the third, 14 become 9, 1 replaced and 4.
		EXPECT_EQ(label->WrappedLines(), wrap.lines);
		EXPECT_EQ(label->GetText(), wrap.text);
	}
}

TEST_F(LabelTest, ALabelWithoutAHeightTakesThatOfItsLines)
{
	ExposedLabel *label = AddLabel({0, 0}, {58, -1}, "");
	label->SetMultiline(true);
	EXPECT_EQ(label->Size.Y, 15);
	label->SetText("aaaaaaaaaaaaaaaaaaaa");
	// Two lines of nine characters and the empty third one, which counts too.
	EXPECT_EQ(label->Size.Y, 12 * 3 + 3);

	// A fixed height changes only when asked.
	ExposedLabel *fixed = AddLabel({0, 100}, {58, 16}, "aaaa bbbb cccc dddd");
	fixed->SetMultiline(true);
	EXPECT_EQ(fixed->Size.Y, 16);
	fixed->AutoHeight();
	EXPECT_EQ(fixed->Size.Y, 12 * 2 + 3);
}

TEST_F(LabelTest, ARightClickOpensTheCopyMenuAtThePointerWithoutSelecting)
{
	ExposedLabel *label = AddLabel({10, 20}, {200, 16}, evenText);
	const ui::Point click = PointAt(*label, 3);
	FakeHost::MoveMouse(click.X, click.Y);
	manager.InputMouseDown(click.X, click.Y, rightButton);
	manager.InputMouseUp(click.X, click.Y, rightButton);
	EXPECT_FALSE(label->HasSelection());
	// Stops the test if the menu is not on top, as the click below would then land elsewhere.
	ASSERT_EQ(manager.GetCurrentWindow(), label->PopupMenu.get());
	EXPECT_EQ(label->PopupMenu->Position, click);

	// Its one entry copies the text.
	FakeHost::Click(click.X + 50, click.Y + 8);
	EXPECT_EQ(host.clipboard, evenText);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
}

TEST_F(LabelTest, TheSelectionGoesWhenAnotherComponentTakesTheFocus)
{
	ExposedLabel *first = AddLabel({10, 20}, {200, 16}, evenText);
	ExposedLabel *second = AddLabel({10, 60}, {200, 16}, evenText);
	Drag(*first, 1, 4);
	// A tick alone must not drop the selection while the label keeps the focus.
	manager.Tick();
	EXPECT_TRUE(first->HasSelection());

	const ui::Point elsewhere = PointAt(*second, 0);
	FakeHost::Click(elsewhere.X, elsewhere.Y);
	manager.Tick();
	EXPECT_FALSE(first->HasSelection());
}
