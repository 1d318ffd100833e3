/*
 * Draws a text, wrapped when multi-line, and lets the mouse select part of it for the clipboard.
 * Wrapping swaps characters without changing the length, so one pair of byte indexes serves both
 * Text and Lines: hit tests and drawing use the wrapped form, copying uses the original. After a
 * change of text or width the order is WrapLines, RefreshSelection, LayoutText, since the
 * selection is measured on the wrapped lines. Draw then picks the display text, the marked text or
 * the plain one.
 */
#include "gui/interface/Label.h"

#include "common/Text.h"
#include "graphics/Canvas.h"
#include "gui/interface/ContextMenu.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"

#include <algorithm>

namespace ui
{
namespace
{
// The font's escape that inverts the colour; it marks both ends of the selection.
constexpr char invertEscape = 0x01;
constexpr int lineHeight = 12;
// One line of text is 10 pixels high, drawn 3 short of the full height measure.
constexpr int emptyTextHeight = 15;
constexpr int selectionBarHeight = 10;

constexpr unsigned rightButton = 3;
constexpr int keyA = 'a';
constexpr int keyC = 'c';

int HeightForLines(int lines)
{
	return lineHeight * lines + 3;
}

// Inserts the invert escape at the higher index first, so the lower one stays valid.
std::string WithSelectionMarks(std::string text, int low, int high)
{
	text.insert(size_t(high), 1, invertEscape);
	text.insert(size_t(low), 1, invertEscape);
	return text;
}

// Wraps the text to the available width by turning spaces, or the character where a
// word too long for a line must break, into line breaks; gives the number of lines.
// The result has the text's length, so every index of the text is valid in it.
int WrapText(const std::string &text, int availableWidth, std::string &wrapped)
{
	wrapped = text;
	if (text.empty())
		return 1;
	constexpr int noBreak = -1;
	const int spaceWidth = Canvas::GlyphWidth(' ');
	int lineWidth = 0, wordWidth = 0, breakAt = noBreak, lines = 1;
	for (size_t i = 0; i < text.size(); i++) {
		const char character = text[i];
		const char previous = i > 0 ? text[i - 1] : '\0';
		if (character == '\n') {
			lineWidth = 0;
			wordWidth = 0;
			breakAt = noBreak;
			lines++;
			continue;
		}
		if (character == ' ') {
			lineWidth += wordWidth + spaceWidth;
			wordWidth = 0;
		} else {
			wordWidth += Canvas::GlyphWidth(static_cast<unsigned char>(character));
		}
		// The break goes to the space just before this character, so in a run of spaces it is the
		// last one. A single space after a word skips the width check and may hang over the edge.
		if (previous == ' ')
			breakAt = int(i) - 1;
		else if (character == ' ')
			continue;
		if (lineWidth + wordWidth < availableWidth)
			continue;
		// With every glyph 6 wide and 30 available, "ab cdef" reaches 30 at the d; the space at 2
		// becomes the break, and the 12 of "cd" start the second line. "abcdef" has no space to
		// use, so the e itself gives way to the break.
		if (breakAt == noBreak) {
			wrapped[i] = '\n';
			lineWidth = 0;
		} else {
			wrapped[size_t(breakAt)] = '\n';
			lineWidth = wordWidth;
		}
		wordWidth = 0;
		breakAt = noBreak;
		lines++;
	}
	return lines;
}
} // namespace

// Height -1 only sets the mode; WrapLines works out the real height. The menu copies Appearance as
// it is at this moment.
Label::Label(Point position, Point size, std::string text)
    : Component(position, size), Text(std::move(text)), AutoHeightMode(size.Y == -1)
{
	PopupMenu = std::make_unique<ContextMenu>(this);
	PopupMenu->AddItem({CopyItem, "Copy", true});
}

void Label::SetText(std::string text)
{
	Text = std::move(text);
	if (Multiline) {
		WrapLines();
		RefreshSelection();
	}
	LayoutText(LaidOutText());
}

void Label::SetMultiline(bool multiline)
{
	Multiline = multiline;
	if (Multiline) {
		WrapLines();
		RefreshSelection();
	}
	LayoutText(LaidOutText());
}

void Label::SetDisplayText(std::string text)
{
	ClearSelection();
	DisplayText = text;
	// A non-empty MarkedDisplayText is what makes Draw prefer the display text, so it is filled
	// even without a selection to mark.
	MarkedDisplayText = std::move(text);
}

std::string Label::GetText()
{
	return Text;
}

bool Label::HasSelection() const
{
	return SelectionAnchor != -1 && SelectionEnd != -1 && SelectionAnchor != SelectionEnd;
}

int Label::GetLowerSelectionIndex() const
{
	return std::min(SelectionAnchor, SelectionEnd);
}

int Label::GetHigherSelectionIndex() const
{
	return std::max(SelectionAnchor, SelectionEnd);
}

void Label::ClearSelection()
{
	Selecting = false;
	// Equal ends mean no selection, so 0 and 0 do as well as the initial -1.
	SelectionAnchor = 0;
	SelectionEnd = 0;
	RefreshSelection();
}

void Label::SelectAll()
{
	SelectionAnchor = 0;
	SelectionEnd = int(Text.size());
	RefreshSelection();
}

void Label::CopySelection()
{
	const int length = int(Text.size());
	// No selection yet means -1 for both ends, which clamps to 0 and 0 and so copies everything. A
	// single-line SetText does not adjust the ends, so they can lie past a shorter text.
	const int low = std::clamp(GetLowerSelectionIndex(), 0, length);
	const int high = std::clamp(GetHigherSelectionIndex(), 0, length);
	// Taken from Text and not from Lines, so the breaks made by wrapping are not copied.
	std::string copied = low == high ? Text : Text.substr(size_t(low), size_t(high - low));
	if (copied.empty())
		return;
	WindowManager::Instance().GetHost().ClipboardCopy(CleanText(copied, false, true, false, false));
}

void Label::WrapLines()
{
	const int lines = WrapText(Text, Size.X - Appearance.Margin.Left - Appearance.Margin.Right, Lines);
	if (AutoHeightMode)
		Size.Y = Text.empty() ? emptyTextHeight : HeightForLines(lines);
}

// Unlike WrapLines, this sets the height whether or not the label was made with -1.
void Label::AutoHeight()
{
	const int lines = WrapText(Text, Size.X - Appearance.Margin.Left - Appearance.Margin.Right, Lines);
	Size.Y = Text.empty() ? emptyTextHeight : HeightForLines(lines);
}

// Needs Lines to be up to date when multi-line. Leaves the X fields at -1 when the ends meet,
// which is what SelectionShown tests.
void Label::RefreshSelection()
{
	const int length = int(Text.size());
	SelectionAnchor = std::clamp(SelectionAnchor, 0, length);
	SelectionEnd = std::clamp(SelectionEnd, 0, length);
	const std::string &shown = LaidOutText();
	const int low = GetLowerSelectionIndex(), high = GetHigherSelectionIndex();
	if (low != high) {
		SelectionHighLine = Canvas::CharPosition(shown, high, SelectionHighX, SelectionHighY);
		SelectionLowLine = Canvas::CharPosition(shown, low, SelectionLowX, SelectionLowY);
		MarkedText = WithSelectionMarks(shown, low, high);
	} else {
		SelectionLowX = -1;
		SelectionHighX = -1;
		MarkedText = shown;
	}
	if (!MarkedDisplayText.empty())
		MarkDisplayText();
}

// The display text has characters of its own, so its marks go where the selection's
// ends show on the screen.
void Label::MarkDisplayText()
{
	MarkedDisplayText = DisplayText;
	if (GetLowerSelectionIndex() == GetHigherSelectionIndex())
		return;
	const int high = Canvas::CharIndexAtPoint(DisplayText, SelectionHighX, SelectionHighY);
	const int low = Canvas::CharIndexAtPoint(DisplayText, SelectionLowX, SelectionLowY);
	MarkedDisplayText = WithSelectionMarks(DisplayText, std::min(low, high), std::max(low, high));
}

int Label::CharacterAt(int x, int y) const
{
	return Canvas::CharIndexAtPoint(LaidOutText(), x - TextPosition.X, y - TextPosition.Y);
}

void Label::OnMouseDownInside(int x, int y, unsigned button)
{
	if (button == rightButton) {
		if (PopupMenu)
			PopupMenu->Show(GetScreenPosition() + Point(x, y));
		// Returns before the selection is touched, so the menu's Copy entry still acts on it.
		return;
	}
	Selecting = true;
	SelectionAnchor = SelectionEnd = CharacterAt(x, y);
	RefreshSelection();
}

void Label::OnMouseMoved(int x, int y, int, int)
{
	if (!Selecting)
		return;
	SelectionEnd = CharacterAt(x, y);
	RefreshSelection();
}

void Label::OnMouseUp(int, int, unsigned)
{
	Selecting = false;
}

void Label::OnKeyPress(int key, char16_t, bool, bool ctrl, bool)
{
	if (ctrl && key == keyC)
		CopySelection();
	else if (ctrl && key == keyA)
		SelectAll();
}

void Label::OnContextMenuItemSelected(int item)
{
	if (item == CopyItem)
		CopySelection();
}

// A selection lives only while the label has the focus.
void Label::Tick(float)
{
	// ClearSelection makes all three tests false, so an unfocused label does this once and not at
	// every tick.
	if (!IsFocused() && (Selecting || HasSelection() || SelectionShown()))
		ClearSelection();
}

void Label::DrawSelectionBars(int textX, int textY)
{
	Canvas &canvas = *GetCanvas();
	if (!Multiline || SelectionLowLine == SelectionHighLine) {
		const int barY = Multiline ? textY + SelectionLowY - 1 : textY - 1;
		canvas.FillRect(textX + SelectionLowX, barY, SelectionHighX - SelectionLowX, selectionBarHeight, 255, 255, 255,
		                255);
		return;
	}
	const int firstY = textY + SelectionLowY - 1;
	canvas.FillRect(textX + SelectionLowX, firstY, TextSize.X - SelectionLowX, selectionBarHeight, 255, 255, 255, 255);
	for (int line = 1; line < SelectionHighLine - SelectionLowLine; line++)
		canvas.FillRect(textX, firstY + line * lineHeight, TextSize.X, selectionBarHeight, 255, 255, 255, 255);
	canvas.FillRect(textX, textY + SelectionHighY - 1, SelectionHighX, selectionBarHeight, 255, 255, 255, 255);
}

void Label::Draw(const Point &screenPosition)
{
	if (!LaidOut) {
		// Wrapped before the layout measures it, so that a new width places the text by
		// its new lines.
		if (Multiline) {
			WrapLines();
			RefreshSelection();
		}
		LayoutText(LaidOutText());
		LaidOut = true;
	}
	const std::string *shown = &LaidOutText();
	if (!MarkedDisplayText.empty())
		shown = &MarkedDisplayText;
	else if (SelectionShown())
		shown = &MarkedText;

	const int textX = screenPosition.X + TextPosition.X, textY = screenPosition.Y + TextPosition.Y;
	// The bars go first, since the text is drawn over them.
	if (SelectionShown())
		DrawSelectionBars(textX, textY);
	GetCanvas()->DrawText(textX, textY, *shown, TextColour.Red, TextColour.Green, TextColour.Blue, 255);
}
} // namespace ui
