/*
 * Keeps the real text in BackingText and shows a form derived from it in the label's Text. A key
 * travels from OnKeyPress, or from Tick while it is held, to HandleKeyPress, which runs one edit
 * on the real text and ends in FinishKeyPress; cutting and pasting edit the text themselves and
 * end in RefreshDisplay. Both routes lay the text out again before the action hears of a change.
 * The cursor and the label's selection are used as indexes of the real text, which works for a
 * masked text because masking keeps the length.
 */
#include "gui/interface/Textbox.h"

#include "common/Text.h"
#include "graphics/Canvas.h"
#include "gui/interface/ContextMenu.h"
#include "gui/interface/Host.h"
#include "gui/interface/Keys.h"
#include "gui/interface/WindowManager.h"

#include <algorithm>
#include <utility>

namespace ui
{
namespace
{
// The font's small diamond, shown for every character of a masked text.
constexpr char maskCharacter = char(141);
// Word deletes stop at these.
constexpr std::string_view wordDelimiters = " .,!?\n";

constexpr int firstRepeatDelay = 300;
constexpr int repeatInterval = 30;

constexpr unsigned rightButton = 3;
constexpr int iconWidth = 13;
constexpr int placeholderAlpha = 170;

// The letters that, with ctrl, select, copy, paste and cut.
namespace ShortcutKey
{
constexpr int A = 'a';
constexpr int C = 'c';
constexpr int V = 'v';
constexpr int X = 'x';
} // namespace ShortcutKey

constexpr char16_t lineBreak = '\n';

bool IsDelimiter(char character)
{
	return wordDelimiters.find(character) != std::string_view::npos;
}

uint64_t Now()
{
	return WindowManager::Instance().GetHost().MonotonicMilliseconds();
}

// What an edit did: nothing at all (an invalid selection refuses it), or ran with or
// without changing the text.
enum class Edit
{
	Refused,
	Unchanged,
	Changed
};
} // namespace

Textbox::Textbox(Point position, Point size, std::string text, std::string placeholder)
    : Label(position, size, ""), Placeholder(std::move(placeholder))
{
	// The label starts out empty; setting the text here fills the real text, the shown form and
	// the cursor together.
	SetText(std::move(text));
	BuildMenu(false);
}

void Textbox::BuildMenu(bool hidden)
{
	// All three entries go before they are added again, so that a second call leaves no
	// duplicates. The label's own Copy is among them, because it must be switched off for a hidden
	// text.
	for (int item : {CopyItem, CutItem, PasteItem})
		PopupMenu->RemoveItem(item);
	PopupMenu->AddItem({CutItem, "Cut", !hidden});
	PopupMenu->AddItem({CopyItem, "Copy", !hidden});
	PopupMenu->AddItem({PasteItem, "Paste", true});
}

void Textbox::SetHidden(bool hidden)
{
	BuildMenu(hidden);
	Masked = hidden;
}

std::string Textbox::ShownForm(const std::string &text) const
{
	// One mask character for each byte, so that an index means the same place in both forms.
	return Masked ? std::string(text.size(), maskCharacter) : text;
}

void Textbox::SetText(std::string text)
{
	BackingText = std::move(text);
	Label::SetText(ShownForm(BackingText));
	// Comes after the label has the new text, because the cursor's pixel offset is measured on the
	// laid-out text.
	SetCursor(int(BackingText.size()));
}

std::string Textbox::GetText()
{
	return BackingText;
}

void Textbox::SetPlaceholder(std::string text)
{
	Placeholder = std::move(text);
}

void Textbox::SetCursor(int cursor)
{
	Cursor = cursor;
	UpdateCursorPosition();
}

void Textbox::UpdateCursorPosition()
{
	// Index 0 is the origin of the text, so only other indexes need measuring.
	CursorPosition = Point(0, 0);
	if (Cursor != 0)
		Canvas::CharPosition(LaidOutText(), Cursor, CursorPosition.X, CursorPosition.Y);
}

void Textbox::FocusAndSelectAll()
{
	if (GetParentWindow())
		GetParentWindow()->FocusComponent(this);
	SelectAll();
}

bool Textbox::CharacterValid(char16_t character) const
{
	const bool printable = character >= 32 && character <= 126;
	const bool digit = character >= '0' && character <= '9';
	switch (Type) {
	case AllWithNewlines:
		return character == lineBreak || printable;
	case Number:
		// The minus sign needs the cursor at 0 and no minus there yet: with "5" and the cursor at
		// 0 it gives "-5", and a second one is turned down.
		return digit || (character == '-' && Cursor == 0 && (BackingText.empty() || BackingText[0] != '-'));
	case Digits:
		return digit;
	default:
		return printable;
	}
}

int Textbox::AvailableWidth() const
{
	// With the default margins of 4 on the left and right, a box 100 pixels wide leaves 92 for the
	// text, or 79 when it has an icon.
	return Size.X - (Appearance.Icon ? iconWidth : 0) - Appearance.Margin.Left - Appearance.Margin.Right;
}

void Textbox::RefreshDisplay()
{
	// Written straight to the label's field: SetText would also send the cursor to the end.
	Text = ShownForm(BackingText);
	Relayout();
}

void Textbox::Relayout()
{
	// Wrapping comes first, since the layout and the cursor offset are both taken from
	// LaidOutText().
	if (Multiline)
		WrapLines();
	RefreshSelection();
	LayoutText(LaidOutText());
	UpdateCursorPosition();
}

void Textbox::Notify()
{
	if (Action)
		Action->TextChanged(this);
}

// Erases the selected characters and puts the cursor where they began; false, with
// nothing erased, when the selection does not lie within the text.
bool Textbox::EraseSelection()
{
	const int low = GetLowerSelectionIndex(), high = GetHigherSelectionIndex();
	if (low < 0 || high > int(BackingText.size()))
		return false;
	// The label's selection still names the erased range afterwards, so the key, cut and paste
	// routes call ClearSelection once the edit is done.
	BackingText.erase(size_t(low), size_t(high - low));
	Cursor = low;
	return true;
}

void Textbox::StripLeadingZeros()
{
	// The last digit stays even when it is a zero: "007" becomes "7" and "000" becomes "0".
	while (BackingText.size() >= 2 && BackingText[0] == '0')
		BackingText.erase(0, 1);
}

void Textbox::OnContextMenuItemSelected(int item)
{
	// A read-only box offers its text but takes no edits, from the menu neither.
	if (item == CopyItem)
		CopySelection();
	else if (item == CutItem && !ReadOnly)
		CutSelection();
	else if (item == PasteItem && !ReadOnly)
		PasteClipboard();
}

void Textbox::OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	// A new press replaces the held key and starts the delay afresh, so only the latest key
	// repeats.
	KeyDown = key;
	CharacterDown = character;
	RepeatTime = Now() + firstRepeatDelay;
	HandleKeyPress(key, character, shift, ctrl, alt);
}

void Textbox::OnKeyRelease(int, char16_t, bool, bool, bool)
{
	// A release of any key ends the repeat. Window::DispatchBlur relies on this when it sends a
	// release of key 0.
	KeyDown = 0;
	CharacterDown = 0;
}

// A held key repeats from here, without its modifiers: first after 300 ms, then every 30.
void Textbox::Tick(float dt)
{
	Label::Tick(dt);
	// Without the focus the box would not hear of the release, so the repeat ends here.
	if (!IsFocused()) {
		KeyDown = 0;
		CharacterDown = 0;
	}
	if ((KeyDown || CharacterDown) && Now() >= RepeatTime) {
		// Counted from now and not from the time that was due, so a late tick gives one repeat and
		// not a burst of them.
		RepeatTime = Now() + repeatInterval;
		HandleKeyPress(KeyDown, CharacterDown, false, false, false);
	}
}

void Textbox::OnMouseDownInside(int x, int y, unsigned button)
{
	// The right button neither moves the cursor nor starts a drag.
	if (button != rightButton) {
		MouseDown = true;
		SetCursor(Canvas::CharIndexAtPoint(LaidOutText(), x - TextPosition.X, y - TextPosition.Y));
	}
	Label::OnMouseDownInside(x, y, button);
}

void Textbox::OnMouseMoved(int x, int y, int dx, int dy)
{
	// The window sends moves to components the mouse is not over as well, so a drag keeps moving
	// the cursor outside the box.
	if (MouseDown)
		SetCursor(Canvas::CharIndexAtPoint(LaidOutText(), x - TextPosition.X, y - TextPosition.Y));
	Label::OnMouseMoved(x, y, dx, dy);
}

void Textbox::OnMouseUp(int x, int y, unsigned button)
{
	// Arrives wherever the button is let go, so a drag that ends outside the box stops too.
	MouseDown = false;
	Label::OnMouseUp(x, y, button);
}

bool Textbox::Backspace(bool ctrl)
{
	if (HasSelection())
		return EraseSelection();
	if (BackingText.empty() || Cursor <= 0)
		return false;
	if (!ctrl) {
		BackingText.erase(size_t(Cursor - 1), 1);
		Cursor--;
		return true;
	}
	// Back over the delimiters before the cursor, then over the word before them.
	int wordEnd = Cursor - 1;
	while (wordEnd >= 0 && IsDelimiter(BackingText[size_t(wordEnd)]))
		wordEnd--;
	int wordStart = wordEnd;
	while (wordStart >= 0 && !IsDelimiter(BackingText[size_t(wordStart)]))
		wordStart--;
	// With the cursor at 9, the end of "one two, ", wordEnd stops at 6 and wordStart at 3, so
	// bytes 4 to 8 go and "one " is left. When only delimiters precede the cursor, wordEnd reaches
	// -1 and everything before the cursor goes.
	const int from = wordEnd < 0 ? 0 : wordStart + 1;
	BackingText.erase(size_t(from), size_t(Cursor - from));
	Cursor = from;
	return true;
}

bool Textbox::Delete(bool ctrl)
{
	if (HasSelection())
		return EraseSelection();
	const size_t cursor = size_t(Cursor);
	if (BackingText.empty() || cursor >= BackingText.size())
		return false;
	if (!ctrl) {
		BackingText.erase(cursor, 1);
		return true;
	}
	// Over the delimiters after the cursor, then over the word after them.
	size_t wordStart = cursor;
	while (wordStart < BackingText.size() && IsDelimiter(BackingText[wordStart]))
		wordStart++;
	size_t wordEnd = wordStart;
	while (wordEnd < BackingText.size() && !IsDelimiter(BackingText[wordEnd]))
		wordEnd++;
	// In "one two" with the cursor at 3, wordStart is 4 and wordEnd 7, so " two" goes. The cursor
	// stays where it is, as only text after it was erased.
	BackingText.erase(cursor, wordEnd - cursor);
	return true;
}

bool Textbox::TypeCharacter(char16_t character)
{
	// The selection goes first, so that its room is free for the limit and the width: with a limit
	// of 5 and "ell" selected in "hello", typing "i" gives "hio".
	if (HasSelection() && !EraseSelection())
		return false;
	const bool full = Limit != NoLimit && BackingText.size() >= Limit;
	const bool fits = Multiline || Canvas::MeasureTextWidth(BackingText + char(character)) <= AvailableWidth();
	if (!full && fits) {
		BackingText.insert(std::min(size_t(Cursor), BackingText.size()), 1, char(character));
		Cursor++;
	}
	return true;
}

void Textbox::HandleKeyPress(int key, char16_t character, bool, bool ctrl, bool)
{
	// The shortcuts return before the common ending, because cutting and pasting refresh the
	// display and notify for themselves.
	if (ctrl && key == ShortcutKey::C && !Masked) {
		CopySelection();
		return;
	}
	if (ctrl && key == ShortcutKey::V && !ReadOnly) {
		PasteClipboard();
		return;
	}
	if (ctrl && key == ShortcutKey::X && !Masked && !ReadOnly) {
		CutSelection();
		return;
	}
	if (ctrl && key == ShortcutKey::A) {
		SelectAll();
		return;
	}

	const int length = int(BackingText.size());
	Edit edit = Edit::Unchanged;
	auto runEdit = [&](auto &&change) {
		// A read-only box leaves the edit at Unchanged, which still goes through FinishKeyPress; a
		// refused one skips that and keeps its selection.
		if (ReadOnly)
			return;
		// Checked first: an invalid selection refuses the whole key.
		if (HasSelection() && (GetLowerSelectionIndex() < 0 || GetHigherSelectionIndex() > length)) {
			edit = Edit::Refused;
			return;
		}
		edit = change() ? Edit::Changed : Edit::Unchanged;
		ClearSelection();
	};
	auto moveCursor = [&](int cursor) {
		// The selection is dropped even when the cursor is already at the end of the text and
		// cannot move.
		Cursor = cursor;
		ClearSelection();
	};

	// Return counts as a line break whatever character came with it, so CharacterValid lets it in
	// for AllWithNewlines alone.
	if (key == Key::Return)
		character = lineBreak;
	switch (key) {
	case Key::Backspace:
		runEdit([&] { return Backspace(ctrl); });
		break;
	case Key::Delete:
		runEdit([&] { return Delete(ctrl); });
		break;
	case Key::Right:
		moveCursor(Cursor < length ? Cursor + 1 : Cursor);
		break;
	case Key::Left:
		moveCursor(Cursor > 0 ? Cursor - 1 : Cursor);
		break;
	case Key::Home:
		moveCursor(0);
		break;
	case Key::End:
		moveCursor(length);
		break;
	default:
		if (CharacterValid(character))
			runEdit([&] { return TypeCharacter(character); });
		break;
	}
	if (edit != Edit::Refused)
		FinishKeyPress(edit == Edit::Changed);
}

void Textbox::FinishKeyPress(bool changed)
{
	if (Type == Digits) {
		// A text pasted or set with leading zeros loses them at the next key; the box
		// then shows and reports what it really holds.
		const size_t before = BackingText.size();
		StripLeadingZeros();
		changed = changed || BackingText.size() != before;
	}
	// Stripping may leave the cursor past the end: "007" with the cursor at 3 becomes "7", and the
	// cursor moves to 1.
	Cursor = std::min(Cursor, int(BackingText.size()));
	if (changed)
		Text = ShownForm(BackingText);
	// Needed without a change too, since the key may have moved the cursor or cleared the
	// selection.
	Relayout();
	if (changed)
		Notify();
}

void Textbox::CutSelection()
{
	std::string cut;
	if (HasSelection()) {
		const int low = GetLowerSelectionIndex(), high = GetHigherSelectionIndex();
		if (low < 0 || high > int(BackingText.size()))
			return;
		cut = BackingText.substr(size_t(low), size_t(high - low));
		EraseSelection();
	} else {
		if (BackingText.empty())
			return;
		// With nothing selected, the whole text is cut.
		cut = std::exchange(BackingText, std::string());
		Cursor = 0;
	}
	WindowManager::Instance().GetHost().ClipboardCopy(CleanText(cut, false, true, false, false));
	ClearSelection();
	RefreshDisplay();
	Notify();
}

void Textbox::PasteClipboard()
{
	const bool digitsOnly = Type == Number || Type == Digits;
	std::string pasted = CleanText(WindowManager::Instance().GetHost().ClipboardPaste(), true, true,
	                               Type != AllWithNewlines, digitsOnly);
	if (HasSelection() && !EraseSelection())
		return;
	// With a limit of 10 and 7 bytes held, 3 bytes of the pasted text are kept. The size is
	// compared first because SetText ignores the limit, and the unsigned subtraction would wrap
	// around for a text longer than it.
	if (Limit != NoLimit)
		pasted = BackingText.size() >= Limit ? std::string() : pasted.substr(0, Limit - BackingText.size());
	// A one-line box keeps only the leading part of the pasted text that fits in the width left
	// over, and nothing when not even one character does.
	if (!Multiline && Canvas::MeasureTextWidth(BackingText + pasted) > AvailableWidth()) {
		const int room = AvailableWidth() - Canvas::MeasureTextWidth(BackingText);
		const int fitting = Canvas::CharIndexAtPoint(pasted, room, 0);
		pasted = fitting < 1 ? std::string() : pasted.substr(0, size_t(fitting));
	}
	// An insertion beyond the end of the string would throw, so the cursor is bounded first.
	Cursor = std::min(Cursor, int(BackingText.size()));
	BackingText.insert(size_t(Cursor), pasted);
	Cursor += int(pasted.size());
	ClearSelection();
	RefreshDisplay();
	Notify();
}

void Textbox::Draw(const Point &screenPosition)
{
	Label::Draw(screenPosition);
	Canvas &canvas = *GetCanvas();
	const int x = screenPosition.X, y = screenPosition.Y;
	if (IsFocused()) {
		if (Border)
			canvas.DrawRect(x, y, Size.X, Size.Y, 255, 255, 255, 255);
		// The cursor's offset is relative to the text position, so the line follows the text's
		// alignment.
		const int cursorX = x + TextPosition.X + CursorPosition.X;
		const int cursorY = y + TextPosition.Y + CursorPosition.Y;
		canvas.DrawLine(cursorX, cursorY - 2, cursorX, cursorY + 9, 255, 255, 255, 255);
	} else {
		if (Text.empty())
			canvas.DrawText(x + TextPosition.X, y + TextPosition.Y, Placeholder, TextColour.Red, TextColour.Green,
			                TextColour.Blue, placeholderAlpha);
		if (Border)
			canvas.DrawRect(x, y, Size.X, Size.Y, 160, 160, 160, 255);
	}
	if (Appearance.Icon)
		canvas.DrawIcon(x + IconPosition.X, y + IconPosition.Y, Appearance.Icon, 255, false);
}
} // namespace ui
