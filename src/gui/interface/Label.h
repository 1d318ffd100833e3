#pragma once

#include "common/Colour.h"
#include "gui/interface/Component.h"

#include <string>

namespace ui
{
// A text in one colour, on one line or word-wrapped over several. The player can select
// part of it with the mouse and copy it with Ctrl+C or the "Copy" entry of its context
// menu; Ctrl+A selects everything. The selection shows as a white bar behind inverted
// characters. A label made with height -1 sizes its height to its wrapped text.
class Label : public Component
{
public:
	Label(Point position, Point size, std::string text);

	void OnContextMenuItemSelected(int item) override;
	void Tick(float dt) override;
	void Draw(const Point &screenPosition) override;
	void OnMouseMoved(int x, int y, int dx, int dy) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;

	// The selected part, or the whole text when nothing is selected, without colour
	// escapes, to the clipboard; nothing for an empty text.
	virtual void CopySelection();
	virtual void SetMultiline(bool multiline);
	virtual void SetText(std::string text);
	// Drawn in place of the text; the empty text shows the text again.
	virtual void SetDisplayText(std::string text);
	virtual std::string GetText();
	virtual bool HasSelection() const;
	virtual void ClearSelection();
	virtual void SelectAll();
	// Sets the height to that of the wrapped text, 12 a line plus 3.
	virtual void AutoHeight();

	// Rebuilds Lines, the text wrapped to the label's width.
	void WrapLines();
	// Recomputes where the selection shows and marks its ends in the drawn text.
	void RefreshSelection();
	int GetLowerSelectionIndex() const;
	int GetHigherSelectionIndex() const;

	// Drawn at full alpha whatever its own alpha; screens set it directly.
	Colour TextColour{255, 255, 255, 255};

	// Context menu entry.
	static constexpr int CopyItem = 0;

protected:
	// The text with the selection's ends marked by the font's invert escape, for drawing.
	std::string MarkedText;
	// Text wrapped for the width: the same length, with some spaces or characters
	// turned into line breaks, so every index of Text is valid in it.
	std::string Lines;
	std::string MarkedDisplayText;
	std::string DisplayText;
	std::string Text;
	// Byte indexes of Text; -1 before any selection.
	int SelectionAnchor = -1;
	int SelectionEnd = -1;
	// Where the lower and higher ends show, relative to the text; the X fields are -1
	// when there is no selection to show.
	int SelectionLowX = -1;
	int SelectionHighX = -1;
	int SelectionLowY = 0;
	int SelectionHighY = 0;
	int SelectionLowLine = 0;
	int SelectionHighLine = 0;
	bool Multiline = false;
	// The mouse is dragging a selection.
	bool Selecting = false;
	bool AutoHeightMode = false;

	// Lines when multi-line, else Text: what measuring and hit tests walk.
	const std::string &LaidOutText() const { return Multiline ? Lines : Text; }
	bool SelectionShown() const { return SelectionLowX != -1 && SelectionHighX != -1; }

private:
	int CharacterAt(int x, int y) const;
	void DrawSelectionBars(int textX, int textY);
	void MarkDisplayText();
};
} // namespace ui
