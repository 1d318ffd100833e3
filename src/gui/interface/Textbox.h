#pragma once

#include "gui/interface/Label.h"

#include <cstdint>
#include <memory>
#include <string>

namespace ui
{
class Textbox;

// Told after the text of a text box changed by an edit; the text box owns it.
class TextboxAction
{
public:
	virtual ~TextboxAction() = default;
	virtual void TextChanged(Textbox * /*sender*/) {}
};

// The toolkit's one-line or multi-line text field. It keeps the real text apart from
// what it shows, so it can mask a password, restrict what may be typed, cap the length
// and refuse text that would not fit (a one-line box never scrolls). A held key
// repeats; Cut, Copy and Paste are in its context menu and on the usual Ctrl keys.
class Textbox : public Label
{
public:
	// Which characters typing may insert.
	enum InputType : int
	{
		All = 0,             // printable ASCII
		AllWithNewlines = 1, // and Return's line break
		Number = 2,          // digits, and a minus sign at the start
		Digits = 3,          // digits, without leading zeros
	};

	Textbox(Point position, Point size, std::string text = "", std::string placeholder = "");

	void OnContextMenuItemSelected(int item) override;
	void Tick(float dt) override;
	void Draw(const Point &screenPosition) override;
	void OnMouseMoved(int x, int y, int dx, int dy) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	void OnKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt) override;
	// Sets the real text without notifying, whatever the limit and input type say, and
	// puts the cursor at its end.
	void SetText(std::string text) override;
	// The real text, never the masked form.
	std::string GetText() override;

	virtual void SetPlaceholder(std::string text);
	virtual void HandleKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt);
	virtual void CutSelection();
	virtual void PasteClipboard();

	// Shows every character as a small diamond, and takes Cut and Copy away.
	void SetHidden(bool hidden);
	bool GetHidden() const { return Masked; }
	void SetInputType(int type) { Type = type; }
	int GetInputType() const { return Type; }
	// The longest text typing and pasting may make; NoLimit for none.
	void SetLimit(size_t limit) { Limit = limit; }
	size_t GetLimit() const { return Limit; }
	// Takes ownership; set once.
	void SetActionCallback(TextboxAction *action) { Action.reset(action); }
	void UpdateCursorPosition();
	void FocusAndSelectAll();
	bool CharacterValid(char16_t character) const;
	int GetCursor() const { return Cursor; }

	static constexpr size_t NoLimit = size_t(-1);
	// Context menu entries besides the label's Copy.
	static constexpr int CutItem = 1;
	static constexpr int PasteItem = 2;

	// Refuses typing, deleting, cutting and pasting; only scripts set it.
	bool ReadOnly = false;
	// Draw the outline; the console clears it.
	bool Border = true;

private:
	void SetCursor(int cursor);
	// Shows the real text anew (masked when it is), then lays it out.
	void RefreshDisplay();
	// Wraps, marks the selection, places the text and the cursor.
	void Relayout();
	void FinishKeyPress(bool changed);
	bool EraseSelection();
	bool Backspace(bool ctrl);
	bool Delete(bool ctrl);
	bool TypeCharacter(char16_t character);
	void StripLeadingZeros();
	int AvailableWidth() const;
	std::string ShownForm(const std::string &text) const;
	void Notify();
	void BuildMenu(bool hidden);

	// Which characters typing may insert: an InputType; others behave as All.
	int Type = All;
	size_t Limit = NoLimit;
	// Monotonic milliseconds of the held key's next repeat.
	uint64_t RepeatTime = 0;
	// The held key and its character; 0 when none.
	int KeyDown = 0;
	char16_t CharacterDown = 0;
	// A press of any button but the right one, made inside, is being dragged.
	bool MouseDown = false;
	bool Masked = false;
	// Insertion point, a byte index of the real text.
	int Cursor = 0;
	// Pixel offset of the insertion point from the text position.
	Point CursorPosition;
	std::unique_ptr<TextboxAction> Action;
	std::string BackingText;
	std::string Placeholder;
};
} // namespace ui
