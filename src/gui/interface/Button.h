#pragma once

#include "gui/interface/Component.h"

#include <memory>
#include <string>

namespace ui
{
class Button;

// Told of a button's clicks; screens derive small classes from it. The button owns it.
class ButtonAction
{
public:
	virtual ~ButtonAction() = default;
	virtual void Clicked(Button * /*sender*/) {}
	// The right mouse button.
	virtual void AltClicked(Button * /*sender*/) {}
	virtual void MouseEntered(Button * /*sender*/) {}
};

// The toolkit's push button, optionally a toggle, with a tool tip, an optional icon and a
// second action on the right mouse button. A text too wide for it is cut and ends in
// "...". A click is a press and a release both inside the button.
class Button : public Component
{
public:
	Button(Point position, Point size, std::string text, std::string toolTip = "");
	~Button() override;

	void LayoutText(const std::string &text) override;
	void Draw(const Point &screenPosition) override;
	void OnMouseHover(int x, int y) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
	void OnMouseUp(int x, int y, unsigned button) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;
	void OnMouseUpInside(int x, int y, unsigned button) override;

	// Clicked, when enabled and an action is set; Return and Escape run it too.
	virtual void DoAction();
	// AltClicked, when enabled and an action is set.
	virtual void DoAltAction();

	void SetText(std::string text);
	const std::string &GetText() const { return ButtonText; }
	void SetToolTip(std::string toolTip) { ToolTip = std::move(toolTip); }
	const std::string &GetToolTip() const { return ToolTip; }
	// 0 removes the icon.
	void SetIcon(int icon);
	// Makes it a toggle, or not; either way untoggled.
	void SetTogglable(bool togglable);
	bool GetTogglable() const { return Togglable; }
	bool GetToggleState() const { return ToggleState; }
	// Runs no action.
	void SetToggleState(bool state) { ToggleState = state; }
	// Deletes the previous action; null for none.
	void SetActionCallback(ButtonAction *action);
	ButtonAction *GetActionCallback() const { return Action.get(); }
	// The text as drawn, possibly cut.
	const std::string &GetDisplayText() const { return DisplayText; }

	// The full text; screens also read it directly.
	std::string ButtonText;

protected:
	std::string ToolTip;
	std::string DisplayText;
	// The left button went down inside and has not been released; the right one.
	bool Pressed = false;
	bool AltPressed = false;
	bool MouseInside = false;
	bool Togglable = false;
	bool ToggleState = false;

private:
	void DrawBorder(Canvas &canvas, const Point &screenPosition, Colour colour) const;

	std::unique_ptr<ButtonAction> Action;
};
} // namespace ui
