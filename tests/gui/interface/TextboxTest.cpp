/*
 * Types, edits, pastes and masks text in a focused text box and checks what it holds, what it
 * shows and how many changes it reports. Key strokes go through the fake host or the window
 * manager to whichever box has the focus, so adding a box also makes it the target of the keys
 * that follow. Several tests add one box after another in the same place. The change counter
 * belongs to the fixture and adds up over all the boxes of a test.
 */
#include "gui/interface/Textbox.h"

#include "common/Geometry.h"
#include "gui/interface/ContextMenu.h"
#include "gui/interface/ScreenWindowTest.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace
{
namespace Key
{
constexpr int Backspace = 8;
constexpr int Return = 13;
constexpr int Delete = 127;
constexpr int Right = 275;
constexpr int Home = 278;
} // namespace Key

class CountChanges : public ui::TextboxAction
{
public:
	explicit CountChanges(int &count) : count(count) {}
	void TextChanged(ui::Textbox *) override { count++; }

private:
	int &count;
};

class TextboxTest : public ScreenWindowTest
{
protected:
	int changes = 0;

	// Focused, and counting its changes. The margins leave 50 pixels of a box 58 wide.
	ui::Textbox *AddBox(const std::string &text = "", ui::Point size = {200, 16})
	{
		auto *box = new ui::Textbox({10, 20}, size, text, "hint");
		window->AddComponent(box);
		window->FocusComponent(box);
		// Attached after the starting text is in, so that text is not counted as a change.
		box->SetActionCallback(new CountChanges(changes));
		return box;
	}

	// Key and character are the same value here, which is enough for the plain characters these
	// tests type.
	static void Type(const std::string &text)
	{
		for (char character : text)
			FakeHost::PressKey(character, char16_t(character));
	}
	static void PressCtrl(int key) { FakeHost::PressKey(key, char16_t(key - 'a' + 1), false, true, false); }
	static void Press(int key, int times = 1, bool ctrl = false)
	{
		// The character is 0, so these keys act by their key code and insert nothing.
		for (int i = 0; i < times; i++)
			FakeHost::PressKey(key, 0, false, ctrl, false);
	}
	// The text as the box shows it.
	static std::string Shown(ui::Textbox &box) { return box.ui::Label::GetText(); }
};
} // namespace

TEST_F(TextboxTest, TheInputTypeDecidesWhatTypingInserts)
{
	struct Case
	{
		int type;
		std::string typed;
		std::string result;
	};
	for (const Case &input : {
	         // Both control characters at the end are dropped. For numbers a minus counts at the
	         // start and once, so "5-2" gives "52" and "--5" gives "-5". An unknown type, 99, lets
	         // the character in.
	         Case{ui::Textbox::All, "Ab ~\x7F\x1F", "Ab ~"},
	         Case{ui::Textbox::Number, "-5", "-5"},
	         Case{ui::Textbox::Number, "5-2", "52"},
	         Case{ui::Textbox::Number, "--5", "-5"},
	         Case{ui::Textbox::Digits, "a0-07", "7"},
	         Case{99, "x", "x"},
	     }) {
		ui::Textbox *box = AddBox();
		box->SetInputType(input.type);
		Type(input.typed);
		EXPECT_EQ(box->GetText(), input.result) << "type " << input.type << " typing " << input.typed;
	}
}

TEST_F(TextboxTest, ADigitsBoxNeverHoldsLeadingZeros)
{
	ui::Textbox *box = AddBox();
	box->SetInputType(ui::Textbox::Digits);
	std::vector<std::string> texts;
	for (char digit : std::string("007")) {
		// Typed one at a time so that each stage can be seen: the second zero changes nothing, and
		// the 7 replaces the zero before it.
		Type(std::string(1, digit));
		texts.push_back(box->GetText());
	}
	EXPECT_THAT(texts, ElementsAre("0", "0", "7"));

	// A text set with zeros loses them at the next key, and the box shows what it holds.
	box->SetText("007");
	// Moving the cursor edits nothing itself, yet it is a key press and so triggers the clean-up.
	// The cursor ends behind the one character left.
	Press(Key::Right);
	EXPECT_EQ(box->GetText(), "7");
	EXPECT_EQ(Shown(*box), "7");
	EXPECT_EQ(box->GetCursor(), 1);
}

TEST_F(TextboxTest, ReturnBreaksTheLineOnlyWhereNewlinesAreAllowed)
{
	for (auto [type, result] : {std::pair{ui::Textbox::All, "ab"}, {ui::Textbox::AllWithNewlines, "a\nb"}}) {
		ui::Textbox *box = AddBox();
		box->SetInputType(type);
		Type("a");
		FakeHost::PressKey(Key::Return, '\r');
		Type("b");
		EXPECT_EQ(box->GetText(), result);
	}
}

TEST_F(TextboxTest, AFullBoxRefusesMoreButStillReportsTheKey)
{
	ui::Textbox *box = AddBox("abc");
	box->SetLimit(3);
	Type("d");
	EXPECT_EQ(box->GetText(), "abc");
	// The count goes up although the text is the same, so a listener cannot take a report as proof
	// of a change.
	EXPECT_EQ(changes, 1);
	host.clipboard = "xyz";
	PressCtrl('v');
	EXPECT_EQ(box->GetText(), "abc");
	EXPECT_EQ(changes, 2);
}

TEST_F(TextboxTest, AOneLineBoxTakesOnlyWhatFitsAndAMultiLineOneEverything)
{
	const std::string twenty(20, 'a');
	// Ten 5-pixel characters measure 49 pixels, within the 50 there are; the eleventh
	// would not fit, wherever the cursor is.
	ui::Textbox *box = AddBox("", {58, 16});
	Type(twenty);
	EXPECT_EQ(box->GetText(), std::string(10, 'a'));
	Press(Key::Home);
	// Room is measured for the whole text, so a character at the front is refused just like one at
	// the end.
	Type("b");
	EXPECT_EQ(box->GetText(), std::string(10, 'a'));

	host.clipboard = "bbbbbbbbbb";
	box->SetText("aaaaaaa");
	PressCtrl('v');
	// Seven characters leave room for three, so the paste is cut short rather than refused.
	EXPECT_EQ(box->GetText(), "aaaaaaabbb");

	ui::Textbox *tall = AddBox("", {58, 60});
	tall->SetMultiline(true);
	Type(twenty);
	EXPECT_EQ(tall->GetText(), twenty);
}

TEST_F(TextboxTest, DeletesTakeACharacterOrAWholeWord)
{
	struct Case
	{
		std::string text;
		int cursor;
		int key;
		bool ctrl;
		std::string result;
	};
	for (const Case &edit : {
	         // With Ctrl, a delete first takes the spaces next to the cursor and then the
	         // characters up to the next space. Backspace at the end of "hello,   " therefore
	         // clears everything, comma included, and Delete at 0 in "  foo bar" leaves " bar".
	         Case{"abc", 1, Key::Backspace, false, "bc"},
	         Case{"abc", 1, Key::Delete, false, "ac"},
	         Case{"abc", 0, Key::Backspace, false, "abc"},
	         Case{"abc", 3, Key::Delete, false, "abc"},
	         Case{"hello, world", 12, Key::Backspace, true, "hello, "},
	         Case{"hello,   ", 9, Key::Backspace, true, ""},
	         Case{"  foo bar", 0, Key::Delete, true, " bar"},
	         Case{"one two", 3, Key::Delete, true, "one"},
	     }) {
		ui::Textbox *box = AddBox(edit.text);
		// The cursor is brought to its place with keys, from a known start, so each case depends
		// on Home and Right as well.
		Press(Key::Home);
		Press(Key::Right, edit.cursor);
		Press(edit.key, 1, edit.ctrl);
		EXPECT_EQ(box->GetText(), edit.result) << edit.text << " at " << edit.cursor;
	}
}

TEST_F(TextboxTest, TypingReplacesTheSelection)
{
	ui::Textbox *box = AddBox("hello");
	PressCtrl('a');
	Type("j");
	EXPECT_EQ(box->GetText(), "j");
	EXPECT_FALSE(box->HasSelection());
}

TEST_F(TextboxTest, ASelectionBeyondTheTextRefusesEveryEdit)
{
	// Setting a shorter text leaves a selection made before pointing past its end.
	ui::Textbox *box = AddBox("hello world");
	PressCtrl('a');
	box->SetText("hi");
	// The two delete keys carry no character, while 'x' carries its own, so both ways of editing
	// are tried against the selection of 0 to 11 in a text of two characters.
	for (int key : {Key::Backspace, Key::Delete, int('x')})
		FakeHost::PressKey(key, key == 'x' ? 'x' : 0);
	EXPECT_EQ(box->GetText(), "hi");
	EXPECT_EQ(changes, 0);
}

TEST_F(TextboxTest, CutAndCopyWithoutASelectionTakeEverything)
{
	ui::Textbox *box = AddBox("\x08rred text");
	PressCtrl('c');
	EXPECT_EQ(host.clipboard, "red text");
	PressCtrl('x');
	EXPECT_EQ(host.clipboard, "red text");
	EXPECT_EQ(box->GetText(), "");
	// Copying reports nothing; the single change is the cut.
	EXPECT_EQ(changes, 1);
}

TEST_F(TextboxTest, AMaskedBoxShowsDiamondsAndGivesNothingAway)
{
	ui::Textbox *box = AddBox();
	box->SetHidden(true);
	Type("secret");
	EXPECT_EQ(box->GetText(), "secret");
	// One character 141 for each typed one, so the length still shows.
	EXPECT_EQ(Shown(*box), std::string(6, char(141)));

	host.clipboard = "clipboard";
	PressCtrl('c');
	PressCtrl('x');
	// Neither key may reach the clipboard, and the cut must not empty the box either.
	EXPECT_EQ(host.clipboard, "clipboard");
	EXPECT_EQ(box->GetText(), "secret");

	std::vector<std::pair<std::string, bool>> entries;
	for (const ui::ContextMenuItem &item : box->PopupMenu->GetItems())
		entries.emplace_back(item.Text, item.Enabled);
	EXPECT_THAT(entries, ElementsAre(std::pair{"Cut", false}, std::pair{"Copy", false}, std::pair{"Paste", true}));
}

TEST_F(TextboxTest, AReadOnlyBoxTakesNoEditsFromKeysOrItsMenu)
{
	ui::Textbox *box = AddBox("fixed");
	box->ReadOnly = true;
	host.clipboard = "pasted";
	Type("x");
	Press(Key::Backspace);
	PressCtrl('v');
	PressCtrl('x');
	// The menu's handler is called directly, so the box itself has to refuse, whatever state the
	// menu entry is in.
	box->OnContextMenuItemSelected(ui::Textbox::PasteItem);
	box->OnContextMenuItemSelected(ui::Textbox::CutItem);
	EXPECT_EQ(box->GetText(), "fixed");
	EXPECT_EQ(changes, 0);
	// Its text can still be copied.
	box->OnContextMenuItemSelected(ui::Label::CopyItem);
	EXPECT_EQ(host.clipboard, "fixed");
}

TEST_F(TextboxTest, PastingCleansTheTextForTheBox)
{
	struct Case
	{
		int type;
		std::string clipboard;
		std::string result;
	};
	for (const Case &paste : {
	         // Where newlines are not allowed, the newline turns into a space so that the words
	         // stay apart, while \x01 is dropped without a trace.
	         Case{ui::Textbox::All, "two\nlines\x01", "two lines"},
	         Case{ui::Textbox::AllWithNewlines, "two\nlines", "two\nlines"},
	         Case{ui::Textbox::Number, "a1b2", "12"},
	     }) {
		ui::Textbox *box = AddBox();
		box->SetInputType(paste.type);
		host.clipboard = paste.clipboard;
		PressCtrl('v');
		EXPECT_EQ(box->GetText(), paste.result) << paste.clipboard;
	}
}

TEST_F(TextboxTest, AHeldKeyRepeatsAfterAPauseUntilReleased)
{
	ui::Textbox *box = AddBox();
	// The clock is moved first and the tick comes after it, because the repeat happens in the tick
	// and goes by the time that has passed.
	auto lengthAfter = [&](uint64_t milliseconds) {
		host.Advance(milliseconds);
		manager.Tick();
		return box->GetText().size();
	};
	// Sent straight to the manager, so the key stays down until the test sends a release.
	manager.InputKeyPress('a', 'a', false, false, false);
	// The first repeat comes 300 milliseconds after the press and the following ones 30 apart, so
	// the checks stand one millisecond before and right at each limit.
	EXPECT_EQ(lengthAfter(299), 1u);
	EXPECT_EQ(lengthAfter(1), 2u);
	EXPECT_EQ(lengthAfter(29), 2u);
	EXPECT_EQ(lengthAfter(1), 3u);
	EXPECT_EQ(lengthAfter(30), 4u);
	// Releasing any key stops it.
	manager.InputKeyRelease('b', 'b', false, false, false);
	EXPECT_EQ(lengthAfter(500), 4u);

	// So does losing the focus.
	manager.InputKeyPress('a', 'a', false, false, false);
	window->FocusComponent(nullptr);
	// The fifth character is from the new press itself; 500 milliseconds would have been long
	// enough for a repeat.
	EXPECT_EQ(lengthAfter(500), 5u);
}

TEST_F(TextboxTest, AHeldKeyIsForgottenWhileAnotherWindowIsOnTop)
{
	// The key's release goes to the window on top, so the box never hears of it.
	ui::Textbox *box = AddBox();
	manager.InputKeyPress('a', 'a', false, false, false);
	auto *dialogue = new ui::Window({100, 100}, {50, 50});
	manager.ShowWindow(dialogue);
	manager.InputKeyRelease('a', 'a', false, false, false);
	// Deleting the dialogue while it is on top also takes it off the manager, which puts the first
	// window back in charge.
	delete dialogue;
	ASSERT_EQ(manager.GetCurrentWindow(), window);
	// Well past the pause before a repeat, so a key still thought to be held would add a second
	// 'a'.
	host.Advance(500);
	manager.Tick();
	EXPECT_EQ(box->GetText(), "a");
}
